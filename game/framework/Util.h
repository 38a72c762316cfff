#pragma once
// The game's global helper class (the framework has its own DezureduzE::Util).
#include <boost/multiprecision/cpp_int.hpp>
#include <cstdint>
#include <string>

class Util {
public:
    // Seconds since this class was first used, in real time (paused game or not).
    static float GetCurrentTime();
    // The wall clock at first use, in milliseconds.
    static double BeginTime();
    // Whole seconds from 2000-01-01 00:00 local time to now.
    static std::int32_t CurrentTimeToSeconds();

    // Short text of a large number: 1234 -> "1.2k", 5.5e18 -> "5.5A".
    static std::string NumToStringUtil(double n);
    // Grouped digits, or the leading groups with one decimal and a unit once the number has
    // more than `length` digits: 123456789 with 3 -> "123.4m", with 10 -> "123,456,789".
    static std::string NumToStringUtil(const boost::multiprecision::cpp_int& n, std::int32_t length);
};
