#pragma once
// Base of every configuration record: the key `id` and the group number `sub_id`.
#include <cstdint>
#include <string>
#include <vector>

namespace DezureduzE {

class ConfigMgr;

class BaseConfig {
public:
    virtual ~BaseConfig() = default;

    int id() const { return _id; }
    int sub_id() const { return _sub_id; }

    // The record text: "id:<id>", "\n sub_id:<sub_id>" where the stream has one, then one
    // "\n <field>:<value>" line per further field. Arrays show only their type.
    virtual std::string ToString() const = 0;

    // Reads this record's fields from data at index and leaves index just past the record.
    // Group references are resolved through mgr (loading the referenced table when needed).
    // Throws on a value that does not lie wholly inside data.
    virtual void Serialize(const std::vector<std::uint8_t>& data, int& index, ConfigMgr& mgr) = 0;

protected:
    BaseConfig() = default;
    void set_id(int v) { _id = v; }
    void set_sub_id(int v) { _sub_id = v; }

private:
    int _id = 0;
    int _sub_id = 0;
};

}  // namespace DezureduzE
