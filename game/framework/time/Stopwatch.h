#pragma once
// The one stopwatch shared by the framework's timing code (main thread).
namespace DezureduzE {

class Stopwatch {
public:
    // Starts the watch; nothing while it runs.
    static void BeginWatch();
    // Stops the watch and returns the elapsed milliseconds (with fractions); the watch resets.
    static double EndWatch();
};

} // namespace DezureduzE
