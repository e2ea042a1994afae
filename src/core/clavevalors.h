#pragma once

#include <QMetaType>
#include <QString>

#include <utility>

namespace tenvora {

// A key carried beside the text a list or choice entry shows.
class TClaveValorS {
public:
    TClaveValorS() = default;
    TClaveValorS(QString clave, QString valor) : clave(std::move(clave)), valor(std::move(valor)) {}

    QString clave;
    QString valor;
};

}  // namespace tenvora

Q_DECLARE_METATYPE(tenvora::TClaveValorS)
