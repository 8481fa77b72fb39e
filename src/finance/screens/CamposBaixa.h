#pragma once
#include "finance/Listas.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

class QComboBox;
class QLineEdit;
class QWidget;

namespace qelt::finance::campos {

// Small helpers the entry and settlement forms share.
QLineEdit* Edit(QWidget* dono, const char* nome, bool somenteLeitura = false);
QLineEdit* Data(QWidget* dono, const char* nome, const QDate& d = QDate());
QLineEdit* Maiusculo(QLineEdit* ed);
QDate LeData(const QLineEdit* ed);
void PoeData(QLineEdit* ed, const QDate& d);
// Money typed with a decimal comma; 0 for an empty or unreadable text.
qint64 LeDinheiro(const QLineEdit* ed);
void PoeDinheiro(QLineEdit* ed, qint64 centavos);
double LePercentual(const QLineEdit* ed);
void PoePercentual(QLineEdit* ed, double p);
// Fills a drop-down with the choices, none selected.
void Carrega(QComboBox* cb, const QVector<TItemLista>& itens);
int Codigo(const QComboBox* cb);
void Seleciona(QComboBox* cb, int codigo);
// Selects the item of that text, when there is one.
void SelecionaTexto(QComboBox* cb, const QString& texto);

} // namespace qelt::finance::campos
