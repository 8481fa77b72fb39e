// Banestes returns: CNAB 240 (segments T and U) and CNAB 400 through the common readers.
#include "collection/TextosDados.h"
#include "collection/banks/banestes/BancoBanestes.h"

#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

#include <algorithm>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

// --- CNAB 240 ---

void TVizeBancoBanestes::LerRetorno240(QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    if (ARetorno.isEmpty()) throw qelt::Exception(boleto.NomeArqRetorno + u" está vazio."_s);
    // An unreadable bank field becomes -1 and is refused like the code of another bank.
    if (StrToIntDef(Ler(ARetorno[0], u"RetornoHeader240", u"banco"), -1) != fpNumero)
        throw qelt::Exception(boleto.NomeArqRetorno + u" não é um arquivo do "_s + fpNome);
    TVizeBancoClass::LerRetorno240(ARetorno);
}

void TVizeBancoBanestes::LerCabecalhoRetorno240(const QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& header = ARetorno[0];
    auto ler = [&](QStringView chave) { return Ler(header, u"RetornoHeader240", chave).toString(); };
    // Reading the account as a number drops the zero fill, so 000123 and 123 are the same account
    // both when it is taken and when it is compared.
    const qint64 conta = StrToInt64Def(ler(u"conta"), 0);
    if (boleto.LeCedenteRetorno) {
        c.SetConta(QString::number(conta));
        c.Nome = ler(u"cedente.nome");
        // Only "1" means a person; any other value is taken as a company, and the document is read
        // from the matching field.
        const bool cpf = ler(u"cedente.tipo_inscricao") == u"1";
        c.SetTipoInscricao(cpf ? pFisica : pJuridica);
        c.SetCNPJCPF(ler(cpf ? u"cedente.cpf" : u"cedente.documento"));
    } else {
        // The two defaults differ on purpose of the test: with -1 on one side and -2 on the other,
        // two unreadable documents cannot pass as equal. Comparing numbers also ignores zero fill.
        if (StrToInt64Def(ler(u"cedente.documento"), -1) != StrToInt64Def(OnlyNumber(c.CNPJCPF()), -2))
            throw qelt::Exception(u"CNPJ\\CPF do arquivo inválido."_s);
        // An unreadable account in the file is 0 and an empty stored one is -1, so these do not
        // match either.
        if (conta != StrToInt64Def(OnlyNumber(c.Conta()), -1))
            throw qelt::Exception(u"Conta do arquivo inválida."_s);
    }
    // The title readers below fall back on this date for the due date and the occurrence date, so
    // it must be valid before any title line is read.
    if (!boleto.DataArquivo.isValid()) boleto.DataArquivo = AgoraBoleto().date();
    // Only a return lot is read.
    const QString lote = ARetorno.value(1);
    // value(1) is empty for a file of one line, which passes. The operation is tested only when
    // the second line really is a lot header.
    if (Ler(lote, u"RetornoLote240", u"registro") == u"1" &&
        Ler(lote, u"RetornoLote240", u"operacao") != u"T")
        throw qelt::Exception(boleto.NomeArqRetorno + u" não é um arquivo de retorno."_s);
}

QStringView TVizeBancoBanestes::DataOcorrenciaRetorno240(const QString& ALinha) {
    const QStringView data = Ler(ALinha, u"RetornoU", u"ocorrencia.data");
    // A field such as 00000000 is no valid date and leads to the file's date.
    if (DataDDMMYYYY(data).isValid()) return data;
    // The result is a view, so the text behind it has to outlive this call; a local string would
    // leave it dangling. The member holds it until the next fallback overwrites it. A file dated 5
    // March 2024 gives "05032024".
    fDataOcorrenciaDoArquivo = VIZeBoleto().DataArquivo.toString(u"ddMMyyyy"_s);
    return fDataOcorrenciaDoArquivo;
}

void TVizeBancoBanestes::DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    auto ler = [&](QStringView chave) { return Ler(ALinha, u"RetornoT", chave); };
    // A due date already known is kept; only a title without one takes the file's date.
    if (!t.Vencimento().isValid()) t.SetVencimento(VIZeBoleto().DataArquivo);
    const QStringView pessoa = ler(u"sacado.tipo_inscricao");
    t.Sacado.Pessoa = pessoa == u"1" ? pFisica : pessoa == u"2" ? pJuridica : pOutras;
    // The document's place in the line depends on the kind of payer read just above, so Pessoa
    // must be set first.
    t.Sacado.CNPJCPF = t.Sacado.Pessoa == pFisica     ? ler(u"sacado.cpf").toString()
                       : t.Sacado.Pessoa == pJuridica ? ler(u"sacado.cnpj").toString()
                                                      : ler(u"sacado.documento").trimmed().toString();
    t.Sacado.NomeSacado = ler(u"sacado.nome").toString();
    const QStringView motivos = ler(u"motivos");
    for (int i = 0; i < 4; ++i) {
        // The field holds up to four codes of two characters. "0215" followed by blanks yields 02
        // and 15; the blank pairs, or pairs past the end of the field, are skipped.
        const QString codigo = motivos.mid(2 * i, 2).toString();
        if (codigo.trimmed().isEmpty()) continue;
        // A code that is not a number keeps its text and is passed with the number 0.
        AdicionarMotivo(t, codigo, StrToIntDef(codigo, 0));
    }
    t.EspecieDoc = CodigoToEspecie240(StrToIntDef(ler(u"titulo.especie"), 0));
}

// --- CNAB 400 ---

void TVizeBancoBanestes::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& header = ARetorno[0];
    auto ler = [&](QStringView chave) { return Ler(header, u"RetornoHeader400", chave).toString(); };
    // The date is stored before the early exit below, so a file without titles still sets it.
    boleto.DataArquivo = DataDDMMYY(ler(u"arquivo.data"));
    // A file without a title line carries no beneficiary to check or take.
    const QString detalhe = ARetorno.value(1);
    if (!detalhe.startsWith(u'1')) return;
    const QString nome = ler(u"cedente.nome").trimmed();
    const QString conta = ler(u"conta").trimmed();
    // The kind of beneficiary and the document are taken from the first title line, while the name
    // and account come from the header.
    const bool cpf = StrToIntDef(Ler(detalhe, u"Retorno400", u"cedente.tipo_inscricao"), 0) == 1;
    const QString documento =
        Ler(detalhe, u"Retorno400", cpf ? u"cedente.cpf" : u"cedente.documento").toString();
    if (!boleto.LeCedenteRetorno) {
        // This comparison is on text, unlike the numeric one of the CNAB 240 header, so leading
        // zeros count.
        if (documento != OnlyNumber(c.CNPJCPF())) throw qelt::Exception(u"CNPJ\\CPF do arquivo inválido"_s);
        // The file zero-fills the account, and may carry its digit as the remittance
        // header does: the stored account is compared at that width, with and without it.
        const auto igual = [&conta](const QString& numero) {
            return conta == (numero.size() >= conta.size() ? numero.right(conta.size())
                                                           : PadLeft(numero, int(conta.size()), u'0'));
        };
        // With account 12345, digit 6 and 000123456 in the file, the account alone fills to
        // 000012345 and fails, but with its digit it fills to 000123456 and matches.
        if (!igual(OnlyNumber(c.Conta())) && !igual(OnlyNumber(c.Conta() + c.ContaDigito)))
            throw qelt::Exception(u"Agencia\\Conta do arquivo inválido"_s);
    }
    // This point is reached in both modes. After a successful check, the name and the zero-filled
    // account of the file also replace the stored ones.
    c.SetTipoInscricao(cpf ? pFisica : pJuridica);
    c.Nome = nome;
    c.SetCNPJCPF(documento);
    c.SetConta(conta);
}

// Completes a title from one detail line. ValorPago, ValorDespesaCobranca and OcorrenciaOriginal
// are used here without being read, so they must already be set. The amount received does not go
// below zero: 100.00 paid with a fee of 2.50 gives 97.50, and nothing paid with the same fee gives
// 0.
void TVizeBancoBanestes::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                              const TLeitura400&) {
    TVizeTitulo& t = *ATitulo;
    auto ler = [&](QStringView chave) { return Ler(ALinha, u"Retorno400", chave); };
    t.CodigoLiquidacao = ler(u"liquidacao.codigo").toString();
    // A field of zeros or blanks leaves DataBaixa as it was.
    if (StrToInt64Def(ler(u"baixa.data"), 0) > 0) t.DataBaixa = DataDDMMYY(ler(u"baixa.data"));
    t.EspecieDoc = EspecieRetorno400(ler(u"titulo.especie").toString());
    // a title with only a fee received nothing: the fee stays recorded on its own
    t.ValorRecebido = std::max(0.0, t.ValorPago - t.ValorDespesaCobranca);
    const QStringView motivos = ler(u"motivos");
    for (int i = 0; i < 5; ++i) {
        QString codigo = motivos.mid(2 * i, 2).toString();
        // Blank codes are stored as "00" here, so each line adds five codes, whereas descriptions
        // are added only for codes other than "00". The two lists therefore cannot be paired by
        // index.
        if (codigo.trimmed().isEmpty()) codigo = u"00"_s;
        t.MotivoRejeicaoComando.append(codigo);
        if (codigo != u"00")
            t.DescricaoMotivoRejeicaoComando.append(
                CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, StrToIntDef(codigo, 0)));
    }
}

// The species of a CNAB 400 return by its number (Banese's returns number them alike).
QString TVizeBancoBanestes::EspecieRetorno400(const QString& codigo) {
    // A blank field and an unknown number are kept apart: the first gives "99", the second "DV".
    // Text that is no number is looked up as -1.
    if (codigo.trimmed().isEmpty()) return u"99"_s;
    const char* especie = TextosDados::Texto(TextosDados::Textos(u"banestes", u"EspeciesRetorno400"),
                                             StrToIntDef(codigo.trimmed(), -1));
    return especie ? QString::fromUtf8(especie) : u"DV"_s;
}

} // namespace qelt::collection
