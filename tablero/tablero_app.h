#pragma once
// The application: runs the main dialog once; the program ends when it has closed.

class CTableroApp {
public:
    int InitInstance(int argc, char** argv);
};

extern CTableroApp theApp;
