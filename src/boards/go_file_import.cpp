#include "boards/go_file_import.h"

#include "boards/sgf_reader.h"
#include "boards/ugi_reader.h"
#include "platform/paths.h"

#include <algorithm>

namespace kv {

GoFileFormat GoFileFormatOf(const QString& path)
{
    const QString ending = path.right(4).toUpper();
    if (ending == u".SGF") return GoFileFormat::Sgf;
    if (ending == u".UGI") return GoFileFormat::Ugi;
    return GoFileFormat::None;
}

QString GoImportTitle(const QString& path)
{
    const QString name = FileNameOf(path);
    return name.left(std::max<qsizetype>(0, name.size() - 4));
}

ImportedGoGame ReadGoGameFile(const QString& path, QByteArrayView bytes)
{
    const QString title = GoImportTitle(path);
    switch (GoFileFormatOf(path)) {
    case GoFileFormat::Sgf: return ReadSgf(bytes, title);
    case GoFileFormat::Ugi: return ReadUgi(bytes, title);
    case GoFileFormat::None: break;
    }
    ImportedGoGame game;
    game.title = title;
    return game;
}

}  // namespace kv
