#include "Startup.h"

#include "Forms.h"
#include "MDIForm1.h"
#include "shell/ProgramEnd.h"
#include "Taeg.h"

std::unique_ptr<MDIForm1> Startup::run()
{
    auto main = std::make_unique<MDIForm1>();
    main->load();
    if (!ProgramEnd::requested())
        Forms::taeg().show();
    return main;
}
