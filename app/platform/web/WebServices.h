#pragma once

namespace app {

/// Puts the browser's ways in place of the desktop's, before anything else runs: no worker threads,
/// the data folder copied to the browser's lasting storage after every change (page.js mounted it
/// and loaded it before main), HTTP through fetch, links in a new tab.
void InstallWebServices();

}  // namespace app
