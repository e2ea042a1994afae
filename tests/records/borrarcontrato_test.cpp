/*
 * Checks contract deletion: the confirmation question, what it removes, what blocks it, and its
 * log entry. EliminarContrato asks through the notifier first. On yes it removes the contract and
 * its rows in the related tables, and logs the address. Existing accounts or attachments refuse
 * the deletion with a warning. The filas helper counts one contract's rows in a given table, so
 * each case can show that only the deleted contract's rows went.
 */
#include "records/borrarcontrato.h"

#include "core/basedatos.h"
#include "records/personas.h"
#include "editorcontratoprueba.h"
#include "support/avisadorgrabador.h"

#include <gtest/gtest.h>

using namespace tenvora;
using tenvora::prueba::AvisadorGrabador;

namespace {

class BorrarContratoTest : public prueba::OficinaContratos {
protected:
    // The table name is spliced into the SQL text and only the id is bound, so callers pass fixed
    // table names.
    qint64 filas(const char *tabla, qint64 idcontrato)
    {
        return contar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE idcontrato = :id").arg(QLatin1String(tabla)),
                      {{QStringLiteral(":id"), idcontrato}});
    }

    AvisadorGrabador avisador;
};

TEST_F(BorrarContratoTest, QuestionNamesTheFolder)
{
    // An empty code is shown as "[sin codigo]" in the question.
    EXPECT_EQ(PreguntaEliminarContrato(QStringLiteral("101")),
              QStringLiteral("¿Desea eliminar el contrato código: 101 ?\r\rIMPORTANTE: Si elimina el contrato no podrá "
                             "recuperar esta información en el futuro."));
    EXPECT_TRUE(PreguntaEliminarContrato(QString()).startsWith(QStringLiteral("¿Desea eliminar el contrato código: "
                                                                              "[sin codigo] ?")));
}

TEST_F(BorrarContratoTest, NoKeepsTheContract)
{
    const qint64 id = contratoGuardado(QStringLiteral("101"));
    // The notifier's default answer is no here, so the contract stays, exactly one question is
    // recorded and nothing is logged.
    EXPECT_FALSE(EliminarContrato(modulo, avisador, id));
    EXPECT_EQ(avisador.textos(), QStringList{PreguntaEliminarContrato(QStringLiteral("101"))});
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM contratos")), 1);
    EXPECT_TRUE(acciones().isEmpty());
}

TEST_F(BorrarContratoTest, YesDeletesTheContractWithItsOwnRowsAndLogsTheAddress)
{
    const qint64 id = contratoGuardado(QStringLiteral("101"));
    const qint64 otro = contratoGuardado(QStringLiteral("102"));
    // Both contracts get identical related rows, so the checks below can tell the deleted
    // contract's rows from the survivor's.
    for (qint64 c : {id, otro}) {
        rango(c, 1, 12, 1000);
        db().insertar(QStringLiteral("INSERT INTO servicios_contrato (idcontrato, idtasa, mes) VALUES (:id, 1, 3)"),
                      {{QStringLiteral(":id"), c}});
        db().insertar(QStringLiteral("INSERT INTO alarmasfincontrato (idcontrato) VALUES (:id)"),
                      {{QStringLiteral(":id"), c}});
        db().insertar(QStringLiteral("INSERT INTO tareas_contrato (idcontrato, concepto) VALUES (:id, 'Llamar')"),
                      {{QStringLiteral(":id"), c}});
    }
    avisador.respuestaPorDefecto = true;
    ASSERT_TRUE(EliminarContrato(modulo, avisador, id));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM contratos WHERE id = :id"), {{QStringLiteral(":id"), id}}), 0);
    // For every related table, the deleted contract has 0 rows left and the other still has its 1.
    for (const char *tabla : {"precios_alquiler", "servicios_contrato", "alarmasfincontrato", "tareas_contrato"}) {
        EXPECT_EQ(filas(tabla, id), 0) << tabla;
        EXPECT_EQ(filas(tabla, otro), 1) << tabla;
    }
    // The log entry names the contract id and its property's address.
    EXPECT_EQ(acciones(), QStringList{QStringLiteral("Borrar Contrato. ID=%1 , Gurruchaga 1534 3 B").arg(id)});
    // The log row keeps the deleted contract's id, so historial_acciones is not cleaned along with
    // the contract.
    EXPECT_EQ(filas("historial_acciones", id), 1);

    // The tenant it named can go now that no contract refers to her.
    avisador.avisos.clear();
    // The person stays blocked while any contract still names her; the block clears once the last
    // such contract is deleted.
    EXPECT_EQ(BloqueoBorrarPersona(db(), inquilina), kPersonaEnContratos);  // still in the other contract
    ASSERT_TRUE(EliminarContrato(modulo, avisador, otro));
    EXPECT_EQ(BloqueoBorrarPersona(db(), inquilina), QString());
}

// The contract's accounts keep it: deleting it would leave them pointing at nothing.
TEST_F(BorrarContratoTest, AccountsAndAttachmentsBlockTheDeletion)
{
    struct Caso {
        const char *insercion;
        QString mensaje;
    };
    // Rows in settlements, receipts, cash and owner accounts give the movements message. An
    // attachment link gives the attachments message instead.
    const std::vector<Caso> casos = {
        {"INSERT INTO liquidaciones (idcontrato, mes_pago, cuota) VALUES (:id, '202401', 1)", kContratoConMovimientos},
        {"INSERT INTO recibos (idcontrato, recibo_numero) VALUES (:id, 15)", kContratoConMovimientos},
        {"INSERT INTO caja (idcontrato, concepto) VALUES (:id, 'Cobro')", kContratoConMovimientos},
        {"INSERT INTO ccpropietarios (idcontrato, concepto) VALUES (:id, 'Pago')", kContratoConMovimientos},
        {"INSERT INTO archivos_contrato (idcontrato, idarchivo) VALUES (:id, 4)", kContratoConArchivos},
    };
    avisador.respuestaPorDefecto = true;
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.insercion);
        // A fresh contract per case; the earlier ones stay because their deletion was refused.
        const qint64 id = contratoGuardado(QStringLiteral("7"));
        db().insertar(QString::fromLatin1(caso.insercion), {{QStringLiteral(":id"), id}});
        avisador.avisos.clear();
        EXPECT_FALSE(EliminarContrato(modulo, avisador, id));
        // Two messages are recorded: the question comes first, then the refusal as a warning, so
        // the blocking check runs after the user says yes.
        ASSERT_EQ(avisador.avisos.size(), 2u);
        EXPECT_EQ(avisador.avisos.back().texto, caso.mensaje);
        EXPECT_EQ(avisador.avisos.back().tipo, AvisadorGrabador::Tipo::Advertencia);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM contratos WHERE id = :id"), {{QStringLiteral(":id"), id}}),
                  1);
    }
    // A refused deletion writes no log entry.
    EXPECT_TRUE(acciones().isEmpty());
}

TEST_F(BorrarContratoTest, UnknownContractAsksNothing)
{
    // An id with no contract returns false without asking anything.
    EXPECT_FALSE(EliminarContrato(modulo, avisador, 42));
    EXPECT_TRUE(avisador.avisos.empty());
}

}  // namespace
