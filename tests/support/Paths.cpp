/*
 * Defines the folder paths from macros that the build supplies.
 */
#include "Paths.h"

const char* const Paths::app = APP_DIR;
const char* const Paths::site = SITE_DIR;
const char* const Paths::bin = BIN_DIR;
const char* const Paths::sources = SOURCE_DIR;
