#pragma once

#include <string>

namespace frelbix {

// The service that learns where an install came from.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void SetDeveloperKey(const std::string& key) = 0;
    virtual void SetAppId(const std::string& appId) = 0;
    virtual void Start(const std::string& key) = 0;
};

}  // namespace frelbix
