#pragma once
// Service: the base of every platform service a world holds (analytics, publisher kit, ...), so
// the world's Services registry can own them whatever their interface.

namespace engine {

class Service {
public:
    virtual ~Service() = default;
};

}  // namespace engine
