/*
 * Gives a test a directory of its own below the system's temporary one, to be filled through
 * `write`, and names two style files.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

/// A directory that lasts as long as the object.
class TempDir {
public:
    TempDir() {
        // `create_directory` returns false when the name is already taken, and another number is
        // drawn; other errors throw.
        do
            m_path =
                std::filesystem::temp_directory_path() / ("ralq-" + std::to_string(std::random_device()()));
        while (!std::filesystem::create_directory(m_path));
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        std::error_code ignored;
        // The overload with an error code keeps the destructor from throwing.
        std::filesystem::remove_all(m_path, ignored);
    }

    std::string path() const { return m_path.string(); }

    /// Writes a file, and the folders on the way to it.
    void write(const std::filesystem::path& name, std::string_view bytes) const {
        std::filesystem::create_directories((m_path / name).parent_path());
        std::ofstream file(m_path / name, std::ios::binary);
        // Throws at once if the file could not be opened.
        file.exceptions(std::ios::failbit | std::ios::badbit);
        file << bytes;
    }

private:
    std::filesystem::path m_path;
};

inline constexpr char kDarkFile[] = "style/0/style.xml";
inline constexpr char kLightFile[] = "style/1/style.xml";
