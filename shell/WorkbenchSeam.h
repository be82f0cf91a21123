// Puts the workbench behind the run's Workbench seam for as long as it lives. A run never
// loads the workbench: while it is not loaded, the buttons go nowhere and the speed and
// Show Map are those the window loads with.
#pragma once

class WorkbenchSeam {
public:
    WorkbenchSeam();
    ~WorkbenchSeam();
    WorkbenchSeam(const WorkbenchSeam&) = delete;
    WorkbenchSeam& operator=(const WorkbenchSeam&) = delete;
};
