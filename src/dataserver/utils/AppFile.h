#pragma once

#include <QString>

/// The app root folder, "qiko_d", which holds everything that is downloaded or unpacked.
namespace AppFile {

/// The root's path, without a closing "/". The folder is created when it is missing.
QString getAppRoot();
QString getAppRootString(bool bReturnUrl = false);
/// The folder of downloaded movies, ending in "/".
QString getSwfPath();
QString getApkPath(const QString& version);
bool deleteDir(const QString& dir);

/// The path of `name` in a folder of the root. Empty, which no file has and no download can be written to,
/// when a name from outside would lead out of that folder.
QString inRoot(const QString& folder, const QString& name);
/// Copies a file of the application folder to `path`, unless something is there already.
void seed(const QString& path, const QString& original);

} // namespace AppFile
