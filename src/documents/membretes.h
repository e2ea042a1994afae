#pragma once

#include "core/cifrador.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QTextDocument;

namespace tenvora {

class BaseDatos;

// The office's letterheads: RTF texts kept enciphered in the columns
// membrete1 (general letterhead of listings and receipts),
// membrete_inquilino and membrete_propietario (special letterheads of
// provisional receipts) of the first row of configuracion.
class Membretes {
public:
    static inline const QString kGeneral = QStringLiteral("membrete1");
    static inline const QString kInquilino = QStringLiteral("membrete_inquilino");
    static inline const QString kPropietario = QStringLiteral("membrete_propietario");

    Membretes(BaseDatos &db, Cifrador cifrador);

    // The only column names accepted; any other raises std::invalid_argument
    // before a statement is built.
    static const QStringList &columnas();

    // The deciphered RTF; empty when the column is empty, there is no row, or
    // the value does not decipher with this key (a value that is already RTF
    // in clear is returned as it is).
    QString GetMembrete(const QString &columna) const;
    // Enciphers the RTF and stores it in the column.
    void GuardarMembrete(const QString &columna, const QString &rtf) const;
    // Reads the letterhead, lets `editar` change it and stores what it
    // returns unless that is empty (the editor was cancelled). Returns
    // whether something was stored.
    bool ModificarMembrete(const QString &columna, const std::function<QString(const QString &)> &editar) const;

    // The letterhead ready to print; an empty document when there is none.
    std::shared_ptr<QTextDocument> documento(const QString &columna) const;

private:
    BaseDatos &m_db;
    Cifrador m_cifrador;
};

}  // namespace tenvora
