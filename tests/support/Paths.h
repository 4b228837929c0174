#pragma once

/// Where this build has put the application folder, the stand-in's site and the programs.
namespace Paths {

extern const char* const app;
extern const char* const site;
extern const char* const bin;
/// The folder of the player's sources.
extern const char* const sources;

} // namespace Paths
