/*
 * Shows the captions of a list's columns as a checklist in a modal dialog and reads the checks
 * back. The constructor seeds each check from marcadas, and marcadas() reports the state the user
 * left.
 */
#include "shell/ui/tfseleccionarcolumnas.h"

#include "shell/ui/estilotenvora.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tenvora {

TFSeleccionarColumnas::TFSeleccionarColumnas(const QString &tituloListado, const QStringList &titulos,
                                             const std::vector<bool> &marcadas, QWidget *padre)
    : QDialog(padre)
{
    setWindowTitle(QStringLiteral("Seleccionar Columnas"));
    auto *titulo = new QLabel(tituloListado, this);
    titulo->setObjectName(QStringLiteral("titulo"));
    titulo->setTextFormat(Qt::PlainText);
    EstiloTenvora::titulo(titulo, 3);

    m_lista = new QListWidget(this);
    m_lista->setAlternatingRowColors(true);
    for (int i = 0; i < titulos.size(); ++i) {
        auto *item = new QListWidgetItem(titulos[i], m_lista);
        // Rows are checkable but not selectable, so a click only toggles the check.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // A missing flag counts as unchecked and extra flags are ignored: three captions with
        // marcadas {true} give checked, unchecked, unchecked.
        item->setCheckState(i < static_cast<int>(marcadas.size()) && marcadas[i] ? Qt::Checked : Qt::Unchecked);
    }
    auto *botones = new QDialogButtonBox(this);
    QPushButton *ok = botones->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(titulo);
    layout->addWidget(m_lista, 1);
    layout->addWidget(botones);
    resize(300, 420);
}

// Returns one value per row in list order, so index i matches caption i given to the constructor.
std::vector<bool> TFSeleccionarColumnas::marcadas() const
{
    std::vector<bool> r;
    for (int i = 0; i < m_lista->count(); ++i)
        r.push_back(m_lista->item(i)->checkState() == Qt::Checked);
    return r;
}

}  // namespace tenvora
