#include "cli/tenvoracli.h"

#include "documents/numeroenletras.h"

#include <QJsonObject>

namespace tenvora {

namespace {

const QString kImporteDemasiadoGrande = QStringLiteral("El importe es demasiado grande.");

Monto importe(const QString &texto)
{
    const std::optional<Monto> monto = Monto::desdeTexto(texto);
    if (!monto)
        throw ErrorUso(QStringLiteral("El importe debe ser un número con punto decimal: \"%1\".").arg(texto));
    return *monto;
}

QJsonObject letras(const QString &texto)
{
    const Monto monto = importe(texto);
    if (!MontoEnLetrasValido(monto))
        throw ErrorRechazo(kImporteDemasiadoGrande);
    return {{QStringLiteral("letras"), numeroEnLetras(monto)}};
}

}  // namespace

void registrarComandosRecibos(TenvoraCli &cli)
{
    cli.agregar(QStringLiteral("letras"), QStringLiteral("letras <monto>"), [](QStringList argumentos) {
        if (argumentos.size() != 1)
            throw ErrorUso(QStringLiteral("letras necesita un importe."));
        return QJsonValue(letras(argumentos.first()));
    });
}

}  // namespace tenvora
