// Where the main window's actions are offered. Both bars belong to whoever lays them out.
#pragma once

class QMenuBar;
class QToolBar;
class TMainActions;

QMenuBar* CreateMainMenu(const TMainActions& actions);
QToolBar* CreateToolBar(const TMainActions& actions);
