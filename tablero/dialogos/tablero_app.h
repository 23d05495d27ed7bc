#pragma once
// The application: runs the main dialog once; the program ends when it has closed, leaving
// to the desktop's clipboard manager only what was copied (text merely selected ends with it).

class CTableroApp {
public:
    int InitInstance(int argc, char** argv);
};

extern CTableroApp theApp;
