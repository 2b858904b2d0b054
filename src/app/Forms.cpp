#include "Forms.h"

#include "Taeg.h"

FormInstance<Taeg> &Forms::taeg()
{
    static FormInstance<Taeg> instance;
    return instance;
}
