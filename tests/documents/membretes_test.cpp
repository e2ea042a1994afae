/*
 * Checks Membretes, which stores each letterhead as RTF in its own configuracion column, encrypted
 * with the given Cifrador, and reads it back decrypted. Only names listed in Membretes::columnas()
 * are accepted. Values that fail to decrypt read back as empty, and plain RTF reads back as it is.
 * ModificarMembrete hands the current RTF to an editor callback and saves only a non-empty result.
 * documento() turns the stored RTF into a text document.
 */
#include "core/basedatos.h"
#include "core/cifrador.h"
#include "documents/lectorrtf.h"
#include "documents/membretes.h"
#include "support/oficinaprueba.h"

#include <QTextDocument>

#include <gtest/gtest.h>

#include <stdexcept>

namespace tenvora {
namespace {

// The \'e1 and \'ed escapes print as á and í, as DocumentoDelMembrete shows; the quotes and the
// ampersand also survive the trip through encryption.
const QString kRtf = QStringLiteral(
    "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\qc\\b\\f0\\fs28 Inmobiliaria \"Fern\\'e1ndez\" & C\\'eda\\par}");

class MembretesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Columns the updater adds to offices created before the special letterheads.
        oficina.db().ejecutar(QStringLiteral(
            "ALTER TABLE configuracion ADD COLUMN membrete_inquilino VARCHAR(10000) NOT NULL DEFAULT ''"));
        oficina.db().ejecutar(QStringLiteral(
            "ALTER TABLE configuracion ADD COLUMN membrete_propietario VARCHAR(10000) NOT NULL DEFAULT ''"));
    }

    // Reads the raw stored value, before any decryption.
    QString guardado(const QString &columna)
    {
        return oficina.db().valor(QStringLiteral("SELECT %1 FROM configuracion").arg(columna)).toString();
    }

    prueba::OficinaPrueba oficina;
    // Declared before membretes, and members are built in declaration order, so the database and
    // the cipher exist before Membretes receives them.
    Cifrador cifrador{QStringLiteral("clave de prueba")};
    Membretes membretes{oficina.db(), cifrador};
};

TEST_F(MembretesTest, SeGuardaCifradoYSeLeeIgualEnCadaColumna)
{
    for (const QString &columna : Membretes::columnas()) {
        SCOPED_TRACE(columna.toStdString());
        EXPECT_TRUE(membretes.GetMembrete(columna).isEmpty());
        // Appending the column name makes each stored value distinct, so a value read from the
        // wrong column would fail the check.
        membretes.GuardarMembrete(columna, kRtf + columna);
        EXPECT_EQ(membretes.GetMembrete(columna), kRtf + columna);
        EXPECT_NE(guardado(columna), kRtf + columna);
        EXPECT_EQ(cifrador.descifrar(guardado(columna)), kRtf + columna);
    }
    // Saving to every column still leaves one configuracion row, so a save updates the row rather
    // than adding one.
    EXPECT_EQ(oficina.db().valor(QStringLiteral("SELECT COUNT(*) FROM configuracion")).toInt(), 1);
}

TEST_F(MembretesTest, LoQueNoSeDescifraNoDaBasura)
{
    const Cifrador otraClave(QStringLiteral("otra clave"));
    struct Caso {
        const char *nombre;
        QString guardado;
        QString esperado;
    };
    // Wrong key and bad base64 both read back as empty; unencrypted RTF reads back unchanged.
    const std::vector<Caso> casos{
        {"OtraClave", otraClave.cifrar(kRtf), QString()},
        {"NoEsBase64", QStringLiteral("%%% no es base64 %%%"), QString()},
        {"RtfSinCifrar", kRtf, kRtf},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // membrete1 is the column behind kGeneral.
        oficina.db().ejecutar(QStringLiteral("UPDATE configuracion SET membrete1 = :v"),
                              {{QStringLiteral(":v"), caso.guardado}});
        EXPECT_EQ(membretes.GetMembrete(Membretes::kGeneral), caso.esperado);
        // A value that cannot be decrypted must still give a document without throwing.
        EXPECT_NO_THROW(membretes.documento(Membretes::kGeneral));
    }
}

TEST_F(MembretesTest, SinFilaDeConfiguracionNoHayMembrete)
{
    // With no configuration row, reads are empty and the document is empty. A save then creates
    // the row, so the next read finds the value.
    oficina.db().ejecutar(QStringLiteral("DELETE FROM configuracion"));
    EXPECT_TRUE(membretes.GetMembrete(Membretes::kGeneral).isEmpty());
    EXPECT_TRUE(membretes.documento(Membretes::kGeneral)->isEmpty());
    membretes.GuardarMembrete(Membretes::kGeneral, kRtf);
    EXPECT_EQ(membretes.GetMembrete(Membretes::kGeneral), kRtf);
}

TEST_F(MembretesTest, SoloLasColumnasDeMembrete)
{
    // Names must match the allowed list exactly: another membrete column, another configuracion
    // column, a name with SQL appended and the empty name all throw.
    for (const QString &columna : {QStringLiteral("membrete2"), QStringLiteral("nombre_empresa"),
                                   QStringLiteral("membrete1 FROM configuracion; DROP TABLE personas --"),
                                   QString()}) {
        EXPECT_THROW(membretes.GetMembrete(columna), std::invalid_argument);
        EXPECT_THROW(membretes.GuardarMembrete(columna, kRtf), std::invalid_argument);
    }
}

TEST_F(MembretesTest, ModificarGuardaSoloUnResultadoNoVacio)
{
    membretes.GuardarMembrete(Membretes::kPropietario, kRtf);

    QString recibido;
    // The callback receives the stored RTF. An empty result counts as cancel: false is returned
    // and nothing is saved.
    EXPECT_FALSE(membretes.ModificarMembrete(Membretes::kPropietario, [&](const QString &rtf) {
        recibido = rtf;
        return QString();  // "Cancelar"
    }));
    EXPECT_EQ(recibido, kRtf);
    EXPECT_EQ(membretes.GetMembrete(Membretes::kPropietario), kRtf);

    const QString nuevo = QStringLiteral("{\\rtf1 Nuevo membrete\\par}");
    EXPECT_TRUE(membretes.ModificarMembrete(Membretes::kPropietario, [&](const QString &) { return nuevo; }));
    EXPECT_EQ(membretes.GetMembrete(Membretes::kPropietario), nuevo);
    // Saving the owner letterhead leaves the tenant column empty.
    EXPECT_EQ(membretes.GetMembrete(Membretes::kInquilino), QString());
}

TEST_F(MembretesTest, DocumentoDelMembrete)
{
    membretes.GuardarMembrete(Membretes::kGeneral, kRtf);
    EXPECT_EQ(membretes.documento(Membretes::kGeneral)->toPlainText(),
              QStringLiteral("Inmobiliaria \"Fernández\" & Cía"));
}

}  // namespace
}  // namespace tenvora
