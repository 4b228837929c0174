#pragma once

/// Everything that the player keeps in the app root folder, taken as a whole.
namespace LocalData {

/// Deletes the folder and has the next start restore what the player needs. The databases are opened afresh,
/// so the run can go on. False when something could not be deleted.
bool wipe();

} // namespace LocalData
