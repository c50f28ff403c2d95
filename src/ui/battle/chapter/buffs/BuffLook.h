#pragma once

class Image;
class LanguageLabel;

/// Shows a chapter buff's picture, and what that many stacks of it do.
void ShowBuff(int id, int stacks, Image& icon, LanguageLabel& description);
