#pragma once
#include <QDate>
#include <QString>
#include <QVariant>

namespace qelt::data {
class TConnection;
}

namespace qelt::pos {

// The sale screens' small reads and writes of their terminal, company, table and sale rows.
// Columns are the callers' own fixed names.
QString CampoTerminalPDV(data::TConnection& c, const QString& terminal, const char* coluna);
QString CampoEmpresaPDV(data::TConnection& c, int empresa, const char* coluna);
// NFC-e issued offline on an earlier day and not yet sent.
bool HaNFCeOfflineAnterior(data::TConnection& c);
// Receipt layouts written 0 where empty.
void ZeraLayoutsTerminal(data::TConnection& c, const QString& terminal);
// An open sale taken up again: today's dates, this till and batch.
void RetomaVenda(data::TConnection& c, int venda, int caixa, int lote, const QDate& hoje);
// A pre-sale closed ("G") with today's dates, this till and batch.
void FechaPrevendaPDV(data::TConnection& c, int venda, int caixa, int lote, const QDate& hoje);
QString NomeVendedorVenda(data::TConnection& c, int venda);
double PrecoGradePDV(data::TConnection& c, int grade);
int QtdItensVenda(data::TConnection& c, int venda);
QString SituacaoMesa(data::TConnection& c, const QVariant& mesa);
// The user's open till takes the shop's day as its closing date.
void DataFechamentoCaixaAberto(data::TConnection& c, int usuario, const QDate& hoje);

} // namespace qelt::pos
