#pragma once

#include "widgets/FormInstance.h"

class Taeg;
class usurari;

// The program-wide instances of the child windows that exist once.
class Forms
{
public:
    static FormInstance<Taeg> &taeg();
    static FormInstance<usurari> &tassi();
};
