#pragma once

#include <QString>

namespace tenvora {

// The files and folders of the office that the main window hands to every
// screen. All paths are absolute; folders end with "/".
class RutasOficina {
public:
    explicit RutasOficina(const QString &carpetaOficina);

    QString path_tenvora;  // the office folder
    QString path_adjuntos;
    QString path_recibos;
    QString path_recibos_electronicos;
    QString path_logo;
    QString path_firma_digital;
    QString path_ini;
    QString path_base;  // tenvora.db of the office, whatever [DB] Path says

    QString carpetaInterna() const { return path_tenvora + QStringLiteral("internal/"); }
    QString carpetaCodigosBarra() const { return carpetaInterna() + QStringLiteral("barcode/"); }

    // Creates the working folders that are missing (receipts and vouchers with
    // the year's subfolder, attachments, internal/{barcode,cache,temp}) and
    // removes the leftover recibos2015 / recibos2016 folders when empty.
    // Returns false when some folder could not be made.
    bool crearCarpetasTrabajo(int anio) const;

    // Drops the bar-code pictures of the session (internal/barcode/*.bmp).
    void borrarCodigosBarra() const;

    // Size in bytes of the database file, -1 when it cannot be read.
    qint64 tamanoBase() const;
};

}  // namespace tenvora
