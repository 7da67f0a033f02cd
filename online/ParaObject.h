#pragma once

#include <string>

namespace game {

/// One request parameter. The value is the raw text; the sender encodes it for the wire.
class ParaObject {
public:
    ParaObject() = default;
    ParaObject(std::string name, std::string value) : name_(std::move(name)), value_(std::move(value)) {}

    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getValue() const { return value_; }
    void setValue(std::string value) { value_ = std::move(value); }

private:
    std::string name_;
    std::string value_;
};

}  // namespace game
