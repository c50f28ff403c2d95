#pragma once

class LanguageLabel;

/// Shows a clan job's name in the job's colour. A number that is no job shows as a plain member.
void ShowClanJob(LanguageLabel& label, int job);
