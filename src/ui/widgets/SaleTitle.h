#pragma once

#include "config/config.pb.h"

class LanguageLabel;

/// Shows a holiday sale's big title in the fill and outline colours of its row.
void ShowSaleTitle(LanguageLabel& title, const Config::onsale::Record& sale);
