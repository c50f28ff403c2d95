#pragma once

#include "engine/audio/synth/Recipe.h"

#include <map>
#include <string>
#include <vector>

struct XmlElement;

/// Turns <Sounds> documents into recipes. A broken patch or sound is logged with its file and line, and left out.
class RecipeReader {
public:
    /// Every sound of content/sounds.
    static std::vector<SoundRecipe> ReadContent();

    /// A sound may use the patches of any of the documents.
    static std::vector<SoundRecipe> Read(const std::vector<XmlElement>& documents);

private:
    void ReadPatch(const XmlElement& element);
    SoundRecipe ReadSound(const XmlElement& element) const;
    SoundStroke ReadStroke(const XmlElement& element, std::string_view patchAttribute) const;
    void AddUse(const XmlElement& use, SoundRecipe& recipe) const;
    void AddTrack(const XmlElement& track, const XmlElement& sound, SoundRecipe& recipe) const;

    std::map<std::string, std::shared_ptr<const SoundPatch>> patches;
};
