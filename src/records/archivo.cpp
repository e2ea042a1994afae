#include "records/archivo.h"

#include <QFileInfo>

#include <array>

namespace tenvora {

// Names a file's kind by its last extension, with case ignored, from a fixed table; other
// extensions give an empty kind.
QString TArchivo::TipoDeArchivo(const QString &nombre)
{
    struct Tipo {
        // Five slots per kind; shorter lists leave the remaining slots null, so the loop below
        // skips null entries.
        const char *extensiones[5];
        const char *tipo;
    };
    static constexpr std::array<Tipo, 5> kTipos = {{
        {{"jpg", "jpeg", "gif", "bmp", "png"}, "Imagen"},
        {{"txt", "rtf", "ini"}, "Texto"},
        {{"docx", "doc"}, "Documento Word"},
        {{"pdf"}, "Documento PDF"},
        {{"xlsx", "xls"}, "Planilla Excel"},
    }};
    // Only the last suffix counts: "Foto.JPG" gives "jpg" and "Imagen", while "datos.xls.bak"
    // gives "bak" and no kind.
    const QString extension = QFileInfo(nombre).suffix().toLower();
    for (const Tipo &t : kTipos)
        for (const char *e : t.extensiones)
            if (e && extension == QLatin1String(e))
                return QString::fromUtf8(t.tipo);
    return {};
}

}  // namespace tenvora
