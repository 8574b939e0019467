#pragma once

#include <filesystem>
#include <memory>

#include "platform/standin/local_endpoints.h"

namespace frelbix {

class Resources;

// The editor endpoint's stand-in. It answers the editors' commands from a LevelStore in that file, which it opens on
// first use. Whatever it cannot do gets a status of 400 or 500, and changes nothing.
LocalEndpoints::Endpoint MakeLocalEditorEndpoint(std::filesystem::path file,
                                                 std::shared_ptr<const Resources> resources);

}  // namespace frelbix
