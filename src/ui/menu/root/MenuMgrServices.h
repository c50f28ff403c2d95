#pragma once

class MenuMgr;

/// Offers the menu's services to the shared pieces below it, for as long as the menu lives.
void InstallMenuServices(MenuMgr& menu);
