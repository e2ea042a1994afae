#pragma once

#include <QMetaType>
#include <QString>

#include <utility>

namespace tenvora {

// A record id carried beside the text a list or choice entry shows.
class TIdValor {
public:
    TIdValor() = default;  // for containers and QVariant
    TIdValor(qint64 id, QString valor) : id(id), valor(std::move(valor)) {}

    qint64 id = 0;
    QString valor;
};

}  // namespace tenvora

Q_DECLARE_METATYPE(tenvora::TIdValor)
