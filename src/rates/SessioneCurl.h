#pragma once

// libcurl's program-wide set-up, made once before the first session.
class SessioneCurl
{
public:
    static void inizializza();
};
