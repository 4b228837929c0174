#pragma once

/// Where this build has put the application folder, the stand-in's site and the programs.
namespace Paths {

extern const char* const app;
extern const char* const site;
extern const char* const bin;

} // namespace Paths
