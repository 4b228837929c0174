/*
 * Builds the paths below the app root folder and does the few file operations that go with them.
 * Every path starts from `getAppRoot`, which looks for the folder anew at each call, and names
 * from outside go through `inRoot`.
 */
#include "dataserver/utils/AppFile.h"

#include "platform/io/Files.h"

#include <QUrl>

QString AppFile::getAppRoot() {
    const auto& folders = Files::folders();
    // The documents folder is preferred; storage serves when it does not exist.
    const QString root = (Files::exists(folders.documents) ? folders.documents : folders.storage) + "/qiko_d";
    Files::createFolder(root);
    return root;
}

QString AppFile::getAppRootString(bool bReturnUrl) {
    return bReturnUrl ? QUrl::fromLocalFile(getAppRoot()).toString() : getAppRoot();
}

QString AppFile::getSwfPath() {
    return getAppRoot() + "/swf/";
}

QString AppFile::getApkPath(const QString& version) {
    return inRoot("", "nafo_" + version + ".apk");
}

bool AppFile::deleteDir(const QString& dir) {
    return Files::exists(dir) && Files::removeTree(dir);
}

QString AppFile::inRoot(const QString& folder, const QString& name) {
    return Files::inside(getAppRoot() + '/' + folder, name).value_or(QString());
}

void AppFile::seed(const QString& path, const QString& original) {
    if (!Files::exists(path))
        Files::copy(original, path);
}
