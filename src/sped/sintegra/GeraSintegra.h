#pragma once
#include "platform/Exception.h"

#include <QDate>
#include <QString>

// The records of the Sintegra file (Convênio ICMS 57/95): one function per record type,
// each returning its 126-character line without the line break. No state, no database,
// no files: the generators query, call these in file order and save the lines.
namespace qelt::sped::sintegra {

// A value that cannot become its field (wider than the layout allows, a date or whole
// number that does not convert): the message names the record and the field.
class ESintegraErro : public qelt::Exception {
public:
    using qelt::Exception::Exception;
};

inline constexpr int TamanhoRegistro = 126;
// Record 90 comes back as two lines joined by this when the file needs two.
inline constexpr auto SeparadorRegistro90 = "##";

QString LinhaRegistro10(const QString& cnpj, const QString& ie, const QString& razaoSocial, const QString& uf,
                        const QString& municipio, const QString& fax, const QString& codConvenio,
                        const QString& codNatureza, const QString& codFinalidade, const QDate& dataInicial,
                        const QDate& dataFinal);

QString LinhaRegistro11(const QString& logradouro, const QString& numero, const QString& complemento,
                        const QString& bairro, const QString& cep, const QString& contato,
                        const QString& telefone);

// `data`: dd/MM/yyyy. `emitente`: "P" own document, "T" another party's.
QString LinhaRegistro50(const QString& cnpj, const QString& ie, const QString& data, const QString& uf,
                        const QString& modelo, const QString& serie, const QString& numero,
                        const QString& cfop, const QString& emitente, double valorTotal, double baseIcms,
                        double valorIcms, double isentaNaoTributada, double outras, double aliquota,
                        const QString& situacao);

QString LinhaRegistro51(const QString& cnpj, const QString& ie, const QString& data, const QString& uf,
                        const QString& serie, const QString& numero, const QString& cfop, double valorTotal,
                        double valorIpi, double isentaNaoTributadaIpi, double outrasIpi,
                        const QString& situacao);

QString LinhaRegistro53(const QString& cnpj, const QString& ie, const QString& data, const QString& uf,
                        const QString& modelo, const QString& serie, const QString& numero,
                        const QString& cfop, const QString& emitente, double baseIcmsSt, double icmsRetido,
                        double despesasAcessorias, const QString& situacao, const QString& codAntecipacao);

// `item`: a whole number as text.
QString LinhaRegistro54(const QString& cnpj, const QString& modelo, const QString& serie,
                        const QString& numero, const QString& cfop, const QString& cstIcms,
                        const QString& csosn, const QString& item, const QString& codProduto,
                        double quantidade, double valorProduto, double descontoDespesas, double baseIcms,
                        double baseIcmsSt, double valorIpi, double aliquota);

QString LinhaRegistro61(const QString& modelo, const QString& serie, const QString& subserie,
                        const QDate& emissao, const QString& numeroInicial, const QString& numeroFinal,
                        double valorTotal, double baseIcms, double valorIcms, double isentaNaoTributada,
                        double outras, double aliquota);

// `mesAno`: "mmyyyy".
QString LinhaRegistro61R(const QString& mesAno, const QString& codProduto, double quantidade,
                         double valorBruto, double baseIcms, double aliquota);

QString LinhaRegistro74(qint64 codProduto, const QString& codPosse, const QString& cnpjPossuidor,
                        const QDate& dataInventario, double quantidade, double valorProduto,
                        const QString& iePossuidor, const QString& ufPossuidor);

QString LinhaRegistro75(const QString& codProduto, const QString& ncm, const QString& descricao,
                        const QDate& dataInicial, const QDate& dataFinal, const QString& unidade,
                        double aliquotaIpi, double aliquotaIcms, double reducaoBase, double baseIcmsSt);

// One line, or two joined by SeparadorRegistro90.
QString LinhaRegistro90(const QString& cnpj, const QString& ie, qint64 qtd50, qint64 qtd51, qint64 qtd53,
                        qint64 qtd54, qint64 qtd61, qint64 qtd61R, qint64 qtd74, qint64 qtd75);

} // namespace qelt::sped::sintegra
