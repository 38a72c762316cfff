#pragma once
// Something that writes itself to a byte stream and reads itself back.
#include <iosfwd>

namespace DezureduzE {

class IStreamData {
public:
    virtual ~IStreamData() = default;
    virtual void WriteStreamData(std::ostream& stream) const = 0;
    virtual void ReadStreamData(std::istream& stream) = 0;
};

} // namespace DezureduzE
