#include "app/ScreenTable.h"

// Toolkit

// Title

// Tutorials

// Choosers

// Books

// Digital quiz

Screens screenTable() {
    Screens table;

    // Toolkit

    // Title

    // Tutorials

    // Choosers

    // Books

    // Digital quiz

    return table;
}
