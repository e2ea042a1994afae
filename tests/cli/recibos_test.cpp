#include "cli/tenvoracli.h"

#include "core/reloj.h"
#include "support/oficinaprueba.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

struct Corrida {
    int estado = 0;
    QString salida;
    QString errores;
    QJsonObject json() const { return QJsonDocument::fromJson(salida.toUtf8()).object(); }
};

Corrida correr(const QStringList &argumentos)
{
    Corrida c;
    QTextStream out(&c.salida);
    QTextStream err(&c.errores);
    c.estado = TenvoraCli().ejecutar(argumentos, out, err);
    out.flush();
    err.flush();
    return c;
}

TEST(RecibosCli, Letras)
{
    prueba::OficinaPrueba oficina{prueba::OficinaPrueba::Base::Ninguna};
    const Corrida c = correr({"letras", "1250.5"});
    ASSERT_EQ(c.estado, 0) << c.errores.toStdString();
    EXPECT_EQ(c.json().value("letras").toString(), "MIL DOSCIENTOS CINCUENTA CON 50/100");
    EXPECT_EQ(correr({"letras", "12.999"}).json().value("letras").toString(), "TRECE");

    const Corrida grande = correr({"letras", "1000000000000"});
    EXPECT_EQ(grande.estado, 1);
    EXPECT_EQ(grande.errores.trimmed(), "El importe es demasiado grande.");
    EXPECT_EQ(correr({"letras", "doce"}).estado, 2);
    EXPECT_EQ(correr({"letras"}).estado, 2);
    QDir::setCurrent(QDir::tempPath());
}

}  // namespace
}  // namespace tenvora
