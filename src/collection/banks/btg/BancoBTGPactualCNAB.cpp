// BTG Pactual CNAB 240 remittance: file and lot headers, segments P, Q, R and S, lot and
// file trailers.
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/DescricoesDados.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"
#include "collection/banks/btg/BancoBTGPactual.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// The code is the position in the list plus one, so the order is part of the format: "CH" gives
// "01", "DM" gives "02" and "BDA" gives "33". A new entry in the middle would shift every code
// after it. Case doesn't matter, and an unlisted kind gives "99".
QString EspecieBTG(const QString& especie) {
    static const char* const kEspecies[] = {"CH",  "DM",  "DMI", "DS",  "DSI", "DR", "LC",  "NCC", "NCE",
                                            "NCI", "NCR", "NP",  "NPR", "TM",  "TS", "NS",  "RC",  "FAT",
                                            "ND",  "AP",  "ME",  "PC",  "NF",  "DD", "CPR", "WAA", "DAE",
                                            "DAM", "DAU", "EC",  "CCC", "DPD", "BDA"};
    const QString sigla = especie.toUpper();
    for (int i = 0; i < int(std::size(kEspecies)); ++i)
        if (sigla == QLatin1StringView(kEspecies[i])) return CampoZ(i + 1, 2);
    return u"99"_s;
}

// A type without an entry in the table falls back to "01", which GerarRegistroTransacao240 then
// treats like any other "01" when it fills the write-off days.
QString ComandoBTG(TVizeTipoOcorrencia tipo) {
    return TextosDados::CodigoDoTipo(u"btg", u"ComandoBTG", tipo, u"01");
}

// "1" for a person, "2" for a company; blank at its width for any other kind, so the
// record keeps 240 characters.
QString InscricaoCedenteBTG(const TVizeCedente& c) {
    return c.TipoInscricao() == pFisica ? u"1"_s : c.TipoInscricao() == pJuridica ? u"2"_s : u" "_s;
}

} // namespace

// The records in the order they take in a file, from file header to file trailer. The list holds
// addresses of the descriptions and doesn't own them.
QList<const TDescricaoRegistro*> TVizeBancoBTGPactual::DescricoesRegistros() const {
    return {&DescricoesDados::Registro(u"btg", u"HeaderArquivoBTG"),
            &DescricoesDados::Registro(u"btg", u"HeaderLoteBTG"),
            &DescricoesDados::Registro(u"btg", u"SegmentoPBTG"),
            &DescricoesDados::Registro(u"btg", u"SegmentoQBTG"),
            &DescricoesDados::Registro(u"btg", u"SegmentoRBTG"),
            &DescricoesDados::Registro(u"btg", u"SegmentoSBTG"),
            &DescricoesDados::Registro(u"btg", u"TrailerLoteBTG"),
            &DescricoesDados::Registro(u"btg", u"TrailerArquivoBTG")};
}

// The argument is ignored: the text is the same for whichever variant is refused.
QString TVizeBancoBTGPactual::MensagemVarianteRecusada(TVarianteCNAB) const {
    return u"Não permitido para o layout CNAB400 deste banco."_s;
}

// Writes the file header and the lot header together, so one call opens both levels and
// GerarRegistroTrailler240 closes both.
QString TVizeBancoBTGPactual::GerarRegistroHeader240(int NumeroRemessa) {
    // Each file counts from zero, also after a remittance that failed half-way.
    fpQtdRegsLote = 0;
    fValorTotalDocs = 0;
    const TVizeCedente& c = Cedente();
    // The clock is read once, so the date and time in the file header belong to the same instant
    // even around midnight, and both headers carry the same date.
    const QDateTime agora = AgoraBoleto();
    const QString hoje = FormatarData(agora.date(), u"ddmmyyyy"_s);
    const QString inscricao = InscricaoCedenteBTG(c);
    const QString documento = OnlyNumber(c.CNPJCPF());
    TRegistroCNAB arquivo(DescricoesDados::Registro(u"btg", u"HeaderArquivoBTG"));
    // The values carry no field names: each one goes to the next field by position. Their order
    // has to follow the record's description, and a value added or dropped here would push the
    // later ones into the wrong fields.
    arquivo << inscricao << documento << c.Convenio << c.Agencia() << c.AgenciaDigito << OnlyNumber(c.Conta())
            << c.ContaDigito << c.Nome << hoje << agora.time().toString(u"HHmmss"_s) << NumeroRemessa
            << fpLayoutVersaoArquivo << fpDensidadeGravacao;
    TRegistroCNAB lote(DescricoesDados::Registro(u"btg", u"HeaderLoteBTG"));
    lote << fpLayoutVersaoLote << inscricao << documento << c.Convenio << c.Agencia() << c.AgenciaDigito
         << OnlyNumber(c.Conta()) << c.ContaDigito << c.DigitoVerificadorAgenciaConta << c.Nome << hoje;
    return Linhas({arquivo.Texto(), lote.Texto()});
}

// Returns two to four segments joined by line breaks, with none after the last. The counter and
// the total it advances are what the trailer later reports, so each title must pass through once
// per file.
QString TVizeBancoBTGPactual::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const TVizeSacadoAvalista& a = s.SacadoAvalista;
    fValorTotalDocs += t.ValorDocumento();

    const QString comando = ComandoBTG(t.OcorrenciaOriginal.Tipo);
    const QDate vencimento = t.Vencimento();
    QString codigoDesconto = t.ValorDesconto > 0 ? u"3"_s : u"0"_s;
    // Eight zeros keep the date's width when there is no discount or its date is invalid; the code
    // then stays at "0" or "3".
    QString dataDesconto = u"00000000"_s;
    if (t.ValorDesconto > 0 && t.DataDesconto.isValid()) {
        codigoDesconto = t.TipoDesconto == tdPercentualAteDataInformada ? u"2"_s : u"1"_s;
        dataDesconto = FormatarData(t.DataDesconto, u"ddmmyyyy"_s);
    }
    QString codigoProtesto = u"3"_s, diasProtesto = u"00"_s;
    // Protest has to fall after the due date to be sent: five days later gives "1" and "05", while
    // the same day leaves "3" and "00".
    if (t.DataProtesto().isValid() && t.DataProtesto() > vencimento) {
        codigoProtesto = u"1"_s;
        diasProtesto = CampoZ(vencimento.daysTo(t.DataProtesto()), 2);
    }
    QString diasBaixa = u"   "_s;
    if (comando == u"01") {
        // The later of the two dates counts, and an invalid one loses to a valid one. With a
        // command other than "01", or a limit not after the due date, the field stays as three
        // blanks.
        const QDate limite = qMax(t.DataBaixa, t.DataLimitePagto);
        if (limite.isValid() && limite > vencimento) diasBaixa = CampoZ(vencimento.daysTo(limite), 3);
    }
    // Looks at DataBaixa alone, unlike the days above: a title with just DataLimitePagto set gets
    // "2" here and may still carry days.
    const QString codigoBaixa = t.DataBaixa.isValid() && t.DataBaixa > vencimento ? u"1"_s : u"2"_s;
    // Any characteristic not named here is sent as "1".
    const QString carac = t.CaracTitulo == tcVinculada    ? u"2"_s
                          : t.CaracTitulo == tcCaucionada ? u"3"_s
                          : t.CaracTitulo == tcDescontada ? u"4"_s
                          : t.CaracTitulo == tcVendor     ? u"5"_s
                                                          : u"1"_s;
    const QString tipoSacado = s.Pessoa == pFisica ? u"1"_s : s.Pessoa == pJuridica ? u"2"_s : u"9"_s;
    QString endereco = s.Logradouro;
    if (!s.Numero.isEmpty()) endereco += u", "_s + s.Numero;
    // Eight digits are needed before the cut into the first five and the last three in segment Q.
    const QString cep = CampoN(OnlyNumber(s.CEP), 8);
    const QString documentoAvalista = OnlyNumber(a.CNPJCPF);
    QString tipoAvalista = u"0"_s;
    // The guarantor's kind is sent only when the document has a non-zero digit; otherwise "0" says
    // there is none.
    if (StrToInt64Def(documentoAvalista, 0) != 0)
        tipoAvalista = a.Pessoa == pFisica ? u"1"_s : a.Pessoa == pJuridica ? u"2"_s : u"9"_s;

    TRegistroCNAB p(DescricoesDados::Registro(u"btg", u"SegmentoPBTG"));
    // The sequence is raised as the record is filled, so P, Q, R and S must be filled in the order
    // they are written. Amounts are formatted to 15 characters, and the title's own number falls
    // back to the document number when SeuNumero is empty.
    p << qint64(++fpQtdRegsLote) << comando << c.Agencia() << OnlyNumber(c.Conta()) << c.ContaDigito
      << t.NossoNumero() << carac << (c.TipoCarteira == tctSimples ? u"2"_s : u"1"_s)
      << (c.TipoDocumento == tdoTipo2 ? u"2"_s : u"1"_s)
      << (c.ResponEmissao == tbBancoEmite ? u"1"_s : u"2"_s)
      << (c.IdentDistribuicao == tbBancoDistribui ? u"1"_s : u"2"_s) << t.NumeroDocumento
      << FormatarData(vencimento, u"ddmmyyyy"_s) << CampoValorCurto(t.ValorDocumento(), 15)
      << EspecieBTG(t.EspecieDoc) << (t.Aceite == atSim ? u"A"_s : u"N"_s)
      << FormatarData(t.DataDocumento, u"ddmmyyyy"_s) << t.CodigoMora().trimmed()
      << DataMoraJurosFormatada(ATitulo, u"ddmmyyyy"_s) << CampoValorCurto(t.ValorMoraJuros, 15)
      << codigoDesconto << dataDesconto << CampoValorCurto(t.ValorDesconto, 15)
      << CampoValorCurto(t.ValorIOF, 15) << CampoValorCurto(t.ValorAbatimento, 15)
      << (t.SeuNumero.isEmpty() ? t.NumeroDocumento : t.SeuNumero) << codigoProtesto << diasProtesto
      << codigoBaixa << diasBaixa;
    QString texto = p.Texto();

    TRegistroCNAB q(DescricoesDados::Registro(u"btg", u"SegmentoQBTG"));
    q << qint64(++fpQtdRegsLote) << comando << tipoSacado << OnlyNumber(s.CNPJCPF) << s.NomeSacado
      << endereco.trimmed() << s.Bairro << cep.left(5) << cep.right(3) << s.Cidade << s.UF << tipoAvalista
      << documentoAvalista << a.NomeAvalista;
    texto += u"\r\n"_s + q.Texto();

    const QStringList& m = t.Mensagem;
    // Written for a fine or for any message. Without a fine, the code is "0" and the date eight
    // zeros; with one, "1" marks a fixed amount and "2" the other case, and PercentualMulta
    // supplies the value in both.
    if (t.PercentualMulta > 0 || !m.isEmpty()) {
        const bool multa = t.PercentualMulta > 0;
        TRegistroCNAB r(DescricoesDados::Registro(u"btg", u"SegmentoRBTG"));
        r << qint64(++fpQtdRegsLote) << comando
          << (!multa             ? u"0"_s
              : t.MultaValorFixo ? u"1"_s
                                 : u"2"_s)
          << (multa ? FormatarData(t.DataMulta, u"ddmmyyyy"_s) : u"00000000"_s)
          << CampoValorCurto(t.PercentualMulta, 15) << m.value(0) << m.value(1);
        texto += u"\r\n"_s + r.Texto();
    }
    if (m.size() > 2) {
        TRegistroCNAB s3(DescricoesDados::Registro(u"btg", u"SegmentoSBTG"));
        // Takes the third to the seventh message; missing ones come out as empty values, so the
        // number of fields stays the same.
        s3 << qint64(++fpQtdRegsLote) << comando << m.value(2) << m.value(3) << m.value(4) << m.value(5)
           << m.value(6);
        texto += u"\r\n"_s + s3.Texto();
    }
    return texto;
}

// Closes the lot and the file from the counters that the header reset and the titles advanced, so
// it must run after the last title.
QString TVizeBancoBTGPactual::GerarRegistroTrailler240(QStringList&) {
    // The destructor runs after the return value is built, or while an exception leaves the
    // method, so both records still see the real totals.
    struct TZerar { // the next file starts from zero, also when this trailer fails
        TVizeBancoBTGPactual* banco;
        ~TZerar() {
            banco->fpQtdRegsLote = 0;
            banco->fValorTotalDocs = 0;
        }
    } zerar{this};
    TRegistroCNAB lote(DescricoesDados::Registro(u"btg", u"TrailerLoteBTG"));
    // The counter holds segments only; the lot adds its header and trailer, and the file adds its
    // own two. Two titles with P and Q count 4, so the lot reports 6 and the file 8.
    lote << qint64(fpQtdRegsLote + 2) << CampoValorCurto(fValorTotalDocs, 17);
    TRegistroCNAB arquivo(DescricoesDados::Registro(u"btg", u"TrailerArquivoBTG"));
    arquivo << qint64(fpQtdRegsLote + 4);
    return Linhas({lote.Texto(), arquivo.Texto()});
}

} // namespace qelt::collection
