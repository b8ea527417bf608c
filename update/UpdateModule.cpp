#include "update/UpdateModule.h"

#if defined(_WIN32)
#include "services/WideText.h"

#include <windows.h>
#else
#include "update/SharedObjectCheck.h"

#include <dlfcn.h>
#endif

namespace {

// The platform's loader: dlopen here, LoadLibraryW on Windows. Each gives a handle or nothing,
// with the loader's own words for why in `error`.
#if defined(_WIN32)
using ModuleHandle = HMODULE;

ModuleHandle OpenModule(const std::string& path, std::string& error) {
    const HMODULE module = LoadLibraryW(WideFromUtf8(path).c_str());
    if (module == nullptr) {
        wchar_t* text = nullptr;
        const DWORD length = FormatMessageW(
            FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                FORMAT_MESSAGE_IGNORE_INSERTS,
            nullptr, GetLastError(), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
        error = length > 0 ? Utf8FromWide(std::wstring_view(text, length)) : std::string();
        while (!error.empty() && (error.back() == '\n' || error.back() == '\r')) {
            error.pop_back();
        }
        LocalFree(text);
    }
    return module;
}

void* FindEntry(ModuleHandle module) {
    return reinterpret_cast<void*>(GetProcAddress(module, kUpdateModuleEntryName));
}

void CloseModule(ModuleHandle module) {
    FreeLibrary(module);
}
#else
using ModuleHandle = void*;

ModuleHandle OpenModule(const std::string& path, std::string& error) {
    // RTLD_NOW: a module whose libraries are missing fails here, not halfway through a call.
    void* const module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        const char* const text = dlerror();
        error = text != nullptr ? text : "";
    }
    return module;
}

void* FindEntry(ModuleHandle module) {
    return dlsym(module, kUpdateModuleEntryName);
}

void CloseModule(ModuleHandle module) {
    dlclose(module);
}
#endif

// The text in the user's language with %1, if it has one, replaced by what it names.
std::string Say(const TextLookup& lookup, const char* text, std::string_view named = {}) {
    std::string said = lookup ? lookup(text) : std::string(text);
    if (const std::size_t at = said.find("%1"); at != std::string::npos) {
        said.replace(at, 2, named);
    }
    return said;
}

// The loader's own words, without the file name it usually begins with: the caller names it.
std::string LoaderError(const std::string& path, std::string error, const TextLookup& lookup) {
    std::string text = !error.empty() ? std::move(error) : Say(lookup, kCannotBeLoadedText);
    if (text.starts_with(path + ": ")) {
        text.erase(0, path.size() + 2);
    }
    return text;
}

} // namespace

std::vector<std::string> UpdateModuleCandidates(std::string_view executableDir) {
    const std::string directory(executableDir);
#if defined(_WIN32)
    // A Windows copy keeps its DLLs beside the executable.
    return {directory + "\\" + std::string(kUpdateModuleFileName)};
#else
    return {directory + "/" + std::string(kUpdateModuleFileName),
            directory + "/../lib/quorvel/" + std::string(kUpdateModuleFileName)};
#endif
}

UpdateModuleLoad LoadUpdateModule(const std::vector<std::string>& candidates,
                                  const TextLookup& lookup) {
    UpdateModuleLoad load;
    for (const std::string& path : candidates) {
#if !defined(_WIN32)
        // The loader would map a cut file and fault at its first touch, or wait forever for a
        // named pipe's writer: only a whole module of this machine reaches it. (Windows' loader
        // refuses a cut or foreign DLL with an error of its own.)
        if (const std::string problem = SharedObjectProblem(path); !problem.empty()) {
            load.failures.push_back(path + ": " + problem);
            continue;
        }
#endif
        // The handle is never closed (see the header).
        std::string error;
        const ModuleHandle module = OpenModule(path, error);
        if (module == nullptr) {
            load.failures.push_back(path + ": " + LoaderError(path, std::move(error), lookup));
            continue;
        }
        if (void* const entry = FindEntry(module); entry != nullptr) {
            load.entry = reinterpret_cast<UpdateModuleEntry>(entry);
            return load;
        }
        // Another program's library, or a module of an older or newer calculator.
        load.failures.push_back(path + ": " +
                                Say(lookup, kNotAnUpdateModuleText, kUpdateModuleEntryName));
        CloseModule(module);
    }
    return load;
}

std::string RunUpdateCheckFromModule(const std::vector<std::string>& candidates,
                                     const std::string& configPath, const TextLookup& lookup) {
    const UpdateModuleLoad load = LoadUpdateModule(candidates, lookup);
    std::string problem;
    if (load.entry == nullptr) {
        problem = Say(lookup, kModuleNotLoadedText, kUpdateModuleFileName);
        for (const std::string& failure : load.failures) {
            problem += "\n\n" + failure;
        }
    } else if (load.entry(configPath.c_str()) != 1) {
        problem = Say(lookup, kDialogNotRunText);
    }
    return problem;
}
