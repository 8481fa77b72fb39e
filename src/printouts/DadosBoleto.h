#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qelt::collection {
class TVizeBoletoFCClass;
class TVizeTitulo;
} // namespace qelt::collection

namespace qelt::printouts {

// What one boleto shows, as printed text, gathered once from the title and its bank.
struct TDadosBoleto {
    QString BancoNome, BancoCodigo; // "Banco do Brasil", "001-9"
    QByteArray Logo;                // image file bytes; empty: the bank's name is printed
    QString CodigoBarras;           // the 44 digits
    QString LinhaDigitavel;         // the five groups
    QString LocalPagamento, Vencimento;
    QString Beneficiario, BeneficiarioDocumento, BeneficiarioEndereco, AgenciaCodigo;
    QString DataDocumento, NumeroDocumento, EspecieDoc, Aceite, DataProcessamento, NossoNumero;
    QString UsoBanco, Carteira, Especie, ValorDocumento;
    QString Desconto, Deducoes, MoraMulta, Acrescimos, ValorCobrado;
    QStringList Instrucoes;
    QString Pagador, PagadorDocumento, PagadorEndereco, Avalista;
    QString Parcela;      // "2/12" on carnês
    QStringList Detalhes; // invoice and service lines
    QStringList NotasFiscais;
    QString Competencia;
    QString PixEmv; // the BR Code of a hybrid boleto
    QString SoftwareHouse;
};

TDadosBoleto MontarDadosBoleto(collection::TVizeBoletoFCClass& impressao, collection::TVizeTitulo& titulo);

// The 47 digits in the five printed groups; a text that is not 47 digits as it stands.
QString FormatarLinhaDigitavel(const QString& linha);

} // namespace qelt::printouts
