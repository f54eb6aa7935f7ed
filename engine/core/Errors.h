#pragma once
// The engine's exception types for programming errors that game rules turn into exceptions.

#include <stdexcept>
#include <string>

namespace engine {

class EngineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A missing object was used: a destroyed or never-set handle was dereferenced.
class NullReferenceError : public EngineError {
public:
    using EngineError::EngineError;
};

class ArgumentError : public EngineError {
public:
    using EngineError::EngineError;
};

class ArgumentOutOfRangeError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
};

class InvalidCastError : public EngineError {
public:
    using EngineError::EngineError;
};

class FormatError : public EngineError {
public:
    using EngineError::EngineError;
};

}  // namespace engine
