#pragma once

class QObject;

/// Keeps the screen from blanking and locking for as long as `owner` and the process live. Internal to the
/// platform.
void stayAwake(QObject& owner);
