// Sicredi CNAB 400 remittance: header, detail "1" with its optional records 2, 5E, 6, 7 and
// the PIX record 8, and the trailer.
#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/DescricoesDados.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"
#include "collection/banks/sicredi/BancoSicredi.h"

#include <algorithm>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// The result is both the command field of the detail and the test for "31", which opens the
// changed-data field.
QString ComandoSicredi400(TVizeTipoOcorrencia tipo) {
    return TextosDados::CodigoDoTipo(u"sicredi", u"ComandoSicredi400", tipo, u"01");
}

// The code is trimmed before the lookup so that padding cannot hide a match, and a kind the table
// does not list is sent as "A".
QString EspecieSicredi400(const QString& especie) {
    const char* letra = TextosDados::TextoDoCodigo(u"sicredi", u"Especies400", especie.trimmed());
    return letra ? QString::fromLatin1(letra) : u"A"_s;
}

// Two-digit fields (days, instalments) hold at most 99.
QString DoisDigitosSicredi(qint64 valor) {
    // A count of 120 is written as 99, and a negative one as 0, so the value cannot outgrow its
    // two positions.
    return CampoZ(std::clamp<qint64>(valor, 0, 99), 2);
}

// "06" and the days when the date is at least three days after the due date.
void InstrucaoDiasSicredi(const QDate& vencimento, const QDate& data, QString& instrucao, QString& dias) {
    // With a due date of 10 March, 12 March gives "00" and "00", while 13 March gives "06" and
    // "03". An invalid date on either side also takes the "00" branch, so both outputs are set on
    // every path.
    if (data.isValid() && vencimento.isValid() && data >= vencimento.addDays(3)) {
        instrucao = u"06"_s;
        dias = DoisDigitosSicredi(vencimento.daysTo(data));
    } else {
        instrucao = u"00"_s;
        dias = u"00"_s;
    }
}

// An invalid date, or one before 2000, becomes six zeros. The two-digit year could not tell 1999
// from 2099.
QString DataDescontoSicredi(const QDate& data) {
    return data.isValid() && data >= QDate(2000, 1, 1) ? DataCNAB(data, u"ddmmyy"_s) : u"000000"_s;
}

// An empty part still leaves its comma: "Rua A", "" and "Centro" give "Rua A,,Centro". Accents are
// removed once, after the join.
QString JuntarSicredi(std::initializer_list<QString> partes) {
    QStringList lista;
    for (const QString& p : partes)
        lista << p;
    return TextoSemAcento(lista.join(u','));
}

// An index past the end gives an empty text, so callers can always stream four lines however few
// the title has.
QString LinhaSicredi(const QStringList& linhas, qsizetype i) {
    return i < linhas.size() ? linhas[i] : QString();
}

} // namespace

// The values carry no field names, so their order here has to be the order of the fields in the
// record's description.
void TVizeBancoSicredi::GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) {
    const TVizeCedente& c = Cedente();
    TRegistroCNAB registro(DescricoesDados::Registro(u"sicredi", u"Header400"));
    registro << c.CodigoCedente << OnlyNumber(c.CNPJCPF())
             << DataCNABCurta(AgoraBoleto().date(), u"yyyymmdd"_s) << NumeroRemessa;
    ARemessa.append(registro.TextoMaiusculo());
}

// Appends the detail first and then the optional records that the title's data calls for. Each
// record is numbered from the length of the list, so every one must be appended before the next is
// built.
void TVizeBancoSicredi::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const TVizeSacadoAvalista& av = s.SacadoAvalista;
    // The list is read at the moment of the call: with only the header in it, the detail gets 2.
    // It must be called before the record's own append, otherwise the number is one too high.
    auto sequencia = [&aRemessa] { return qint64(aRemessa.size() + 1); };

    const QString nosso = OnlyNumber(MontarCampoNossoNumero(ATitulo));
    const QString seuNumero = t.SeuNumero.isEmpty() ? t.NumeroDocumento : t.SeuNumero;
    bool modalidadeOk = false;
    const int modalidade = c.Modalidade.trimmed().toInt(&modalidadeOk);
    // A Modalidade that is blank or not a number counts as registered, as does 1. Any other
    // number, such as 2, selects the unregistered layout.
    const bool registrada = !modalidadeOk || modalidade == 1;
    const QString tipoCobranca = registrada ? u"A"_s : u"C"_s;
    const QString comando = ComandoSicredi400(t.OcorrenciaOriginal.Tipo);
    const bool carne = t.TipoImpressao == tipCarne;
    const bool pix = !c.PIX.Chave.isEmpty();

    QString codigoMora = t.CodigoMora();
    // The code chosen here is also stored in the title, so generating the record changes the title
    // for whatever reads it later.
    if (codigoMora.isEmpty()) {
        codigoMora =
            (t.CodigoMoraJuros == cjTaxaMensal || t.CodigoMoraJuros == cjTaxaDiaria) ? u"B"_s : u"A"_s;
        t.SetCodigoMora(codigoMora);
    }
    double jurosDia = t.ValorMoraJuros;
    // The field holds interest per day, so monthly figures are divided by 30: 3.00 a month becomes
    // 0.10 and is written as 10. Other kinds pass unchanged, except exemption, which is zero.
    if (t.CodigoMoraJuros == cjTaxaMensal || t.CodigoMoraJuros == cjValorMensal)
        jurosDia = t.ValorMoraJuros / 30;
    else if (t.CodigoMoraJuros == cjIsento)
        jurosDia = 0;
    double multa = t.PercentualMulta;
    // A fixed fine is turned into a percentage of the document: 5.00 on 200.00 is 2.5, written as
    // 250. A document value of zero gives 0 and avoids the division.
    if (t.MultaValorFixo) multa = t.ValorDocumento() > 0 ? t.PercentualMulta / t.ValorDocumento() * 100 : 0;

    QString instrucaoProtesto, diasProtesto, instrucaoNegativacao, diasNegativacao;
    InstrucaoDiasSicredi(t.Vencimento(), t.DataProtesto(), instrucaoProtesto, diasProtesto);
    InstrucaoDiasSicredi(t.Vencimento(), t.DataNegativacao(), instrucaoNegativacao, diasNegativacao);
    const QString postagem = t.CarteiraEnvio == tceBanco ? u"S"_s : u"N"_s;

    // The two layouts take different fields at different places, so the stream below branches on
    // registrada several times. A value moved across one of those branches shifts all that follow
    // it.
    TRegistroCNAB registro(registrada ? DescricoesDados::Registro(u"sicredi", u"DetalheA400")
                                      : DescricoesDados::Registro(u"sicredi", u"DetalheC400"));
    registro << (carne ? u"B"_s : u"A"_s) << (pix ? u"H"_s : u" "_s) << TipoDescontoToString(t.TipoDesconto)
             << codigoMora.trimmed() << nosso;
    if (registrada) {
        // "B" needs both conditions, the client issuing and the client sending; any other
        // combination is "A".
        const QString emissao =
            (c.ResponEmissao == tbCliEmite && t.CarteiraEnvio == tceCedente) ? u"B"_s : u"A"_s;
        registro << DataCNABCurta(AgoraBoleto().date(), u"yyyymmdd"_s)
                 << (comando == u"31"
                         ? CompOcorrenciaOutrosDadosToCodigo(t.OcorrenciaOriginal.ComplementoOutrosDados)
                         : u" "_s)
                 << postagem << emissao;
    } else {
        registro << postagem;
    }
    // Instalment numbers are written only for a booklet and only when positive; otherwise the two
    // positions stay blank rather than "00".
    registro << (carne && t.Parcela() > 0 ? DoisDigitosSicredi(t.Parcela()) : u"  "_s)
             << (carne && t.TotalParcelas() > 0 ? DoisDigitosSicredi(t.TotalParcelas()) : u"  "_s)
             << CampoValorCurto(t.ValorDescontoAntDia, 10) << CampoZCurto(RoundHalfEven(multa * 100), 4)
             << comando << seuNumero << DataCNABCurta(t.Vencimento(), u"ddmmyy"_s)
             << CampoValorCurto(t.ValorDocumento(), 13) << EspecieSicredi400(t.EspecieDoc);
    if (registrada)
        registro << (t.Aceite == atSim ? u"S"_s : u"N"_s) << DataCNABCurta(t.DataDocumento, u"ddmmyy"_s)
                 << instrucaoProtesto << diasProtesto;
    else
        registro << DataCNABCurta(t.DataDocumento, u"ddmmyy"_s);
    registro << CampoZCurto(RoundHalfEven(jurosDia * 100), 13) << DataDescontoSicredi(t.DataDesconto)
             << CampoValorCurto(t.ValorDesconto, 13);
    // A CPF has 11 digits and a CNPJ 14, so more than 11 digits means a company. An empty document
    // falls under "1".
    const QString tipoPagador = OnlyNumber(s.CNPJCPF).size() > 11 ? u"2"_s : u"1"_s;
    if (registrada)
        registro << instrucaoNegativacao << diasNegativacao << CampoValorCurto(t.ValorAbatimento, 13);
    registro << tipoPagador << OnlyNumber(s.CNPJCPF) << TextoSemAcento(s.NomeSacado)
             << (registrada ? JuntarSicredi({s.Logradouro, s.Numero, s.Bairro, s.Cidade, s.UF})
                            : JuntarSicredi({s.Logradouro, s.Numero, s.Bairro}))
             << OnlyNumber(s.CEP);
    if (registrada) {
        // An 11-digit CPF gets three leading zeros to fill 14 positions, but an empty document
        // stays empty instead of turning into zeros.
        const QString documentoAvalista = OnlyNumber(av.CNPJCPF);
        registro << (av.CNPJCPF.isEmpty() ? QString() : PadLeft(documentoAvalista, 14, u'0'))
                 << TextoSemAcento(s.Avalista());
    } else {
        // The unregistered layout has city and state as fields of their own, which is why they are
        // left out of its joined address.
        registro << TextoSemAcento(s.Cidade) << s.UF;
    }
    registro << sequencia();
    aRemessa.append(registro.TextoMaiusculo());

    // A write-off request carries no message record. Lines after the fourth are not sent.
    if (!t.Mensagem.isEmpty() && t.OcorrenciaOriginal.Tipo != toRemessaBaixar) {
        TRegistroCNAB mensagem(DescricoesDados::Registro(u"sicredi", u"Mensagem400"));
        mensagem << nosso << LinhaSicredi(t.Mensagem, 0) << LinhaSicredi(t.Mensagem, 1)
                 << LinhaSicredi(t.Mensagem, 2) << LinhaSicredi(t.Mensagem, 3) << seuNumero << sequencia();
        aRemessa.append(mensagem.TextoMaiusculo());
    }

    // Eight lines at most, four to a record: five lines give two records, the second with three
    // empty texts, and four lines give one.
    const QStringList informativo = t.Informativo.mid(0, 8);
    for (int bloco = 0; bloco < 2 && bloco * 4 < informativo.size(); ++bloco) {
        TRegistroCNAB registro5(DescricoesDados::Registro(u"sicredi", u"Informativo400"));
        registro5 << c.CodigoCedente << (registrada ? seuNumero : PadLeft(nosso, 10, u'0'))
                  << (bloco == 0 ? tipoCobranca : u"A"_s);
        // Numbering runs on across the records, so the second holds 05 to 08, and a number is
        // written even where its text is empty.
        for (int i = 0; i < 4; ++i)
            registro5 << CampoZCurto(bloco * 4 + i + 1, 2) << LinhaSicredi(informativo, bloco * 4 + i);
        registro5 << sequencia();
        aRemessa.append(registro5.TextoMaiusculo());
    }

    // The record is sent only when all six fields hold more than spaces. Number, district and
    // complement may be missing.
    const bool avalistaCompleto = !av.NomeAvalista.trimmed().isEmpty() && !av.CNPJCPF.trimmed().isEmpty() &&
                                  !av.Logradouro.trimmed().isEmpty() && !av.CEP.trimmed().isEmpty() &&
                                  !av.UF.trimmed().isEmpty() && !av.Cidade.trimmed().isEmpty();
    if (avalistaCompleto) {
        TRegistroCNAB registro6(DescricoesDados::Registro(u"sicredi", u"Avalista400"));
        registro6 << nosso << seuNumero << OnlyNumber(av.CNPJCPF) << TextoSemAcento(av.NomeAvalista)
                  << JuntarSicredi({av.Logradouro, av.Numero, av.Bairro, av.Complemento})
                  << TextoSemAcento(av.Cidade) << OnlyNumber(av.CEP) << av.UF << sequencia();
        aRemessa.append(registro6.TextoMaiusculo());
    }

    // An amount without a valid date, or a date without an amount, produces no second discount
    // record.
    if (t.ValorDesconto2 > 0 && t.DataDesconto2.isValid()) {
        TRegistroCNAB registro7(DescricoesDados::Registro(u"sicredi", u"Desconto400"));
        registro7 << nosso << seuNumero << OnlyNumber(s.CNPJCPF) << OnlyNumber(av.CNPJCPF)
                  << DataDescontoSicredi(t.DataDesconto2) << CampoValorCurto(t.ValorDesconto2, 13)
                  << sequencia();
        aRemessa.append(registro7.TextoMaiusculo());
    }

    // The beneficiary's key decides this record, the same condition that puts "H" in the detail,
    // so the two agree. A title without a QR code still gets the record, with an empty transaction
    // id.
    if (pix) {
        TRegistroCNAB registro8(DescricoesDados::Registro(u"sicredi", u"Pix400"));
        registro8 << nosso << seuNumero << (t.QrCode() ? t.QrCode()->txId : QString()) << sequencia();
        aRemessa.append(registro8.TextoMaiusculo());
    }
}

// The trailer takes the next number after the last line, so it has to be generated once all titles
// are in the list.
void TVizeBancoSicredi::GerarRegistroTrailler400(QStringList& ARemessa) {
    TRegistroCNAB registro(DescricoesDados::Registro(u"sicredi", u"Trailer400"));
    registro << Cedente().CodigoCedente << qint64(ARemessa.size() + 1);
    ARemessa.append(registro.TextoMaiusculo());
}

QList<const TDescricaoRegistro*> TVizeBancoSicredi::DescricoesRegistros() const {
    return DescricoesDados::Lista(u"sicredi", u"Todas");
}

} // namespace qelt::collection
