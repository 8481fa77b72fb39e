#pragma once
#include "collection/BoletoTipos.h"

#include <QString>

// Text codes of the web-service vocabulary. Text to value ignores case, the last
// matching text wins and ok tells whether one matched (else the first value of the
// table); value to text gives the last text of that value, or empty.
namespace qelt::collection {

TOperacao StrToOperacao(bool& ok, const QString& s);
QString OperacaoToStr(TOperacao t);
TVizeCodigoJuros StrToCodigoJuros(bool& ok, const QString& s);
QString CodigoJurosToStr(TVizeCodigoJuros t);
TVizeCodigoNegativacao StrToCodigoNegativacao(bool& ok, const QString& s);
TTipo_Pagamento StrToTipoPagamento(bool& ok, const QString& s);
QString TipoPagamentoToStr(TTipo_Pagamento t);
TVizeAceiteTitulo StrToAceiteTitulo(bool& ok, const QString& s);
QString AceiteTituloToStr(TVizeAceiteTitulo t);
QString MetodoHTTPToStr(TMetodoHTTP t);

} // namespace qelt::collection
