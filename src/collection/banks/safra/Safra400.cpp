// CNAB 400 of Banco Safra and of Safra via Bradesco: one set of records, each layout
// with its own values, and the readers of both returns.
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"
#include "collection/banks/comum/Comum.h"
#include "collection/banks/safra/BancoSafra.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// Two-digit day, month and year: 5 March 2025 becomes 050325. Callers test the date first where a
// missing one needs zeros or an empty field.
QString Data6Safra(const QDate& data) {
    return DataCNAB(data, u"ddmmyy"_s);
}

// Safra's species codes; any other value goes as written, in two characters.
QString EspecieSafra400(const QString& especie, Qt::CaseSensitivity caixa, bool aparar) {
    // The layouts match differently: Safra's own trims and respects case, the Bradesco one does
    // neither. The fallback pads the original text, not the trimmed one, so an unknown 9 goes out
    // with a blank before it.
    const QString e = aparar ? especie.trimmed() : especie;
    for (const std::vector<const char*>& l : TextosDados::Linhas(u"safra", u"Especies400"))
        if (e.compare(QLatin1StringView(l[0]), caixa) == 0) return QString::fromLatin1(l[1]);
    return PadLeft(especie, 2, u' ');
}

// The codes follow the kinds' order, 1 to 5 but 4; the kinds without a code of the bank go as none.
QString TipoDescontoSafra400(TVizeTipoDesconto tipo) {
    // The code is the enumerator's own number, so reordering TVizeTipoDesconto would change what
    // is sent to the bank.
    const bool codigo =
        tipo >= tdValorFixoAteDataInformada && tipo <= tdPercentualSobreValorNominalDiaCorrido;
    return codigo && tipo != tdValorAntecipacaoDiaUtil ? QString::number(tipo) : u"0"_s;
}

} // namespace

// Has to run before any detail: it clears the count and total that AcrescentarDetalhe400 builds up
// and stores the remittance number that Detalhe400 repeats in each record. Skipping it would carry
// the figures of the previous remittance into the new one.
void TVizeSafra400::GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) {
    fpQtdRegsCobranca = 0;
    fpVlrRegsCobranca = 0;
    fpNumeroRemessa400 = NumeroRemessa;
    TRegistroCNAB r(RegistroDaPasta(u"Header400"), Fontes(nullptr, NumeroRemessa));
    r.Campo(u"cedente.codigo", CodigoEmpresa400());
    ARemessa.append(MaiusculasAZ(r.Texto()));
}

// Returns a record still open, to which each layout adds its own fields before taking the text.
// The list is only read, for its size: with just the header in it the detail gets sequence 2, and
// after three details the next gets 5. Each detail must therefore be appended before the following
// one is built.
TRegistroCNAB TVizeSafra400::Detalhe400(TVizeTitulo& t, const QStringList& ARemessa) {
    const TVizeSacado& s = t.Sacado;
    TRegistroCNAB d(RegistroDaPasta(u"Detalhe400"), Fontes(&t, fpNumeroRemessa400));
    // A missing discount date goes as six zeros.
    d.Campo(u"movimento", Movimento400(t.OcorrenciaOriginal.Tipo))
        .Valor(u"juros.valor", t.ValorMoraJuros)
        .Campo(u"desconto.data", t.DataDesconto.isValid() ? Data6Safra(t.DataDesconto) : u"000000"_s)
        .Valor(u"desconto.valor", t.ValorDesconto)
        .Campo(u"sacado.tipo_inscricao", Comum::CodigoPessoa(s.Pessoa, u"03"))
        .Campo(u"sacado.endereco", s.Logradouro + u' ' + s.Numero)
        .Campo(u"registro.sequencia", ARemessa.size() + 1);
    return d;
}

// Line, count and total move together here; a detail appended to the list directly would be
// missing from the trailer's figures. The text is stored as received, so any change to upper case
// is up to the caller.
void TVizeSafra400::AcrescentarDetalhe400(QStringList& ARemessa, const QString& ADetalhe, double AValor) {
    ARemessa.append(ADetalhe);
    ++fpQtdRegsCobranca;
    fpVlrRegsCobranca += AValor;
}

// Fills in Safra's own fields over the shared detail. Company code and nosso número go through
// this bank's formatting methods, which the return reader also relies on when it checks the
// company code.
void TVizeBancoSafra::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const QString movimento = Movimento400(t.OcorrenciaOriginal.Tipo);
    // Blank or non-numeric text counts as 0, meaning no third instruction.
    const int instrucao3 = StrToIntDef(t.Instrucao3, 0);
    // The fine is written only for an entry with a positive rate and with 16 at the start of the
    // first or second instruction. It takes the rebate's columns, so such a record carries the
    // fine and no rebate.
    const bool multa = movimento == u"01" && t.PercentualMulta > 0 &&
                       (t.Instrucao1.startsWith(u"16"_s) || t.Instrucao2.startsWith(u"16"_s));

    TRegistroCNAB d = Detalhe400(t, aRemessa);
    // A third instruction of 1 or more forces the second to 10: with Instrucao3 at 5, whatever
    // Instrucao2 holds is not sent. The write-off term counts only dates after the due date, so
    // due on the 10th and written off on the 25th gives 15 days, while the same day or earlier
    // gives 000.
    d.Campo(u"cedente.codigo", CodigoEmpresa400())
        .Campo(u"titulo.nosso_numero", MontarCampoNossoNumero(ATitulo))
        .Campo(u"juros.data", t.DataMoraJuros.isValid() ? Data6Safra(t.DataMoraJuros) : QString())
        .Campo(u"instrucao.3", CampoZCurto(instrucao3, 2))
        .Campo(u"titulo.especie", EspecieSafra400(t.EspecieDoc, Qt::CaseSensitive, true))
        .Campo(u"instrucao.1", CampoN(t.Instrucao1.trimmed(), 2))
        .Campo(u"instrucao.2", instrucao3 < 1 ? CampoN(t.Instrucao2.trimmed(), 2) : u"10"_s)
        .Campo(u"abatimento_multa",
               multa ? Data6Safra(t.DataMulta) + CampoValor(t.PercentualMulta, 4) + u"000"_s
                     : CampoValor(t.ValorAbatimento, 13))
        .Campo(u"baixa.dias", t.DataBaixa.isValid() && t.DataBaixa > t.Vencimento()
                                  ? CampoZ(t.Vencimento().daysTo(t.DataBaixa), 3)
                                  : u"000"_s)
        .Campo(u"desconto.codigo", TipoDescontoSafra400(t.TipoDesconto));
    AcrescentarDetalhe400(aRemessa, d.Texto(), t.ValorDocumento());
}

// Takes the company code, name, date and number from the file header, but branch, account and
// document from the first detail, because this layout's header is not read for them. The list must
// have at least one line.
void TVizeBancoSafra::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& cedente = Cedente();
    const auto cabecalho = [&](QStringView chave) {
        return Ler(ARetorno[0], u"RetornoHeader400", chave).toString();
    };
    // value() gives an empty string when the file has no second line, where indexing would go out
    // of range.
    const QString detalhe = ARetorno.value(1);
    const auto doDetalhe = [&](QStringView chave) { return Ler(detalhe, u"Retorno400", chave).toString(); };
    const QString codigoEmpresa = cabecalho(u"cedente.codigo").trimmed();
    boleto.DataArquivo = DataDDMMYY(cabecalho(u"arquivo.data"));
    boleto.NumeroArquivo = StrToIntDef(cabecalho(u"arquivo.numero"), 0);
    const QString agencia = doDetalhe(u"agencia").trimmed();
    const QString conta = doDetalhe(u"conta").trimmed();

    // Both checks come before the beneficiary is changed, since its current data is what the file
    // is compared with; once overwritten, the company code would match itself. File date and
    // number are already stored by then, even if a check throws.
    ValidarDadosRetorno(agencia, conta);
    // The bank returns what the remittance wrote there (agency and account), or the code it gave.
    if (!boleto.LeCedenteRetorno && codigoEmpresa != CodigoEmpresa400() &&
        codigoEmpresa != CampoN(cedente.CodigoCedente, 14))
        throw qelt::Exception(u"Código da Empresa do arquivo inválido"_s);
    // Set even when the beneficiary is not being read from the file. Anything but 1, unreadable
    // text included, counts as a company.
    cedente.SetTipoInscricao(StrToIntDef(doDetalhe(u"cedente.tipo_inscricao"), 0) == 1 ? pFisica : pJuridica);
    // The file's data replaces the beneficiary's only on request, and in that mode the company
    // code check above is skipped.
    if (boleto.LeCedenteRetorno) {
        try {
            cedente.SetCNPJCPF(doDetalhe(u"cedente.documento"));
        } catch (const qelt::Exception&) {
            // a document the beneficiary refuses is not taken
        }
        cedente.CodigoCedente = codigoEmpresa;
        cedente.Nome = cabecalho(u"cedente.nome").trimmed();
        cedente.SetAgencia(agencia);
        cedente.AgenciaDigito = doDetalhe(u"agencia.dv").trimmed();
        cedente.SetConta(conta);
        cedente.ContaDigito = doDetalhe(u"conta.dv");
    }
}

// The species is stored as the code found in the file, not translated back to a name. A reason is
// recorded only for occurrence 3; for other occurrences the method stops before reading that
// field.
void TVizeBancoSafra::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo, const TLeitura400&) {
    ATitulo->EspecieDoc = Ler(ALinha, u"Retorno400", u"titulo.especie").toString();
    if (StrToIntDef(Ler(ALinha, u"Retorno400", u"ocorrencia"), 0) != 3) return;
    const QString motivo = Ler(ALinha, u"Retorno400", u"motivo").toString();
    AdicionarMotivo(*ATitulo, motivo,
                    CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, StrToIntDef(motivo, 0)));
}

// Sent as registered, without padding; the return reader pads it to 14 before comparing.
QString TVizeBancoSafraBradesco::CodigoEmpresa400() const {
    return Cedente().CodigoCedente;
}

// Fills in the Bradesco variant over the same shared detail. Unlike Safra's own layout, it takes
// the nosso número straight from the title and puts the title's SeuNumero in the document number,
// leaving the company's own-use field empty.
void TVizeBancoSafraBradesco::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    // Protest days need instruction 10 in second place and a protest date after the due date: due
    // on the 10th and protested on the 15th gives 5. Otherwise 00 is sent, while the instruction
    // itself still goes.
    QString diasProtesto = u"00"_s;
    if (t.Instrucao2.compare(u"10"_s, Qt::CaseInsensitive) == 0 && t.DataProtesto().isValid() &&
        t.DataProtesto() > t.Vencimento())
        diasProtesto = CampoZ(t.Vencimento().daysTo(t.DataProtesto()), 2);

    TRegistroCNAB d = Detalhe400(t, aRemessa);
    // The fine always occupies the shared rebate columns here, with zeros for a missing date, so a
    // rebate is not sent in this layout. A short postal code is completed on the right: 01310
    // becomes 01310000.
    d.Campo(u"titulo.seu_numero", QString())
        .Campo(u"titulo.nosso_numero", t.NossoNumero())
        .Campo(u"juros.data", QString())
        .Campo(u"instrucao.3", diasProtesto)
        // Simple and linked collection have the bank's codes; the others keep the base's.
        .Campo(u"titulo.carteira", CodigoCaracteristicaTitulo(ATitulo))
        .Campo(u"titulo.numero_documento", t.SeuNumero)
        .Campo(u"banco_cobrador", u"237"_s)
        .Campo(u"agencia_cobradora", c.Agencia() + c.AgenciaDigito)
        .Campo(u"titulo.especie", EspecieSafra400(t.EspecieDoc, Qt::CaseInsensitive, false))
        .Campo(u"instrucao.1", CampoN(t.Instrucao1, 2))
        .Campo(u"instrucao.2", CampoN(t.Instrucao2, 2))
        .Campo(u"titulo.iof", 0)
        .Campo(u"abatimento_multa", (t.DataMulta.isValid() ? Data6Safra(t.DataMulta) : u"000000"_s) +
                                        CampoValor(t.PercentualMulta, 4) + u"000"_s)
        .Campo(u"sacado.cep", PadRight(OnlyNumber(t.Sacado.CEP), 8, u'0'))
        .Campo(u"baixa.dias", QString())
        .Campo(u"desconto.codigo", QString());
    // The whole line is converted after it is assembled, so every field, the payer's name
    // included, goes in upper case.
    AcrescentarDetalhe400(aRemessa, MaiusculasAZ(d.Texto()), t.ValorDocumento());
}

// The return is expected to carry the correspondent's number, not the bank's own. Unreadable text
// becomes -1, which matches no bank number and so is refused.
void TVizeBancoSafraBradesco::ConferirBancoRetorno400(const QStringList& ARetorno) {
    if (StrToIntDef(Ler(ARetorno[0], u"RetornoHeader400", u"banco"), -1) != fpNumeroCorrespondente)
        throw qelt::Exception(VIZeBoleto().NomeArqRetorno + u" não é um arquivo de retorno do "_s + fpNome);
}

// Here branch and account come from the file header, and only the beneficiary's document and its
// kind come from the first detail.
void TVizeBancoSafraBradesco::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& cedente = Cedente();
    const auto cabecalho = [&](QStringView chave) {
        return Ler(ARetorno[0], u"RetornoHeader400", chave).toString();
    };
    const QString codigoEmpresa = cabecalho(u"cedente.codigo").trimmed();
    const QString agencia = cabecalho(u"agencia").trimmed();
    const QString conta = cabecalho(u"conta").trimmed();
    boleto.NumeroArquivo = StrToIntDef(cabecalho(u"arquivo.numero"), 0);
    boleto.DataArquivo = DataDDMMYY(cabecalho(u"arquivo.data"));

    const QString detalhe = ARetorno.value(1);
    // The kind decides which field is read, as a CPF and a CNPJ differ in length and have separate
    // entries in the table. Anything but 1 is read as a CNPJ.
    const bool cpf = StrToIntDef(Ler(detalhe, u"Retorno400", u"cedente.tipo_inscricao"), 0) == 1;
    const QString documento =
        Ler(detalhe, u"Retorno400", cpf ? u"cedente.cpf" : u"cedente.documento").toString();

    // Checked before the beneficiary is touched, for the same reason as in Safra's own reader. The
    // company code is accepted in one form only, the registered code in 14 positions.
    ValidarDadosRetorno(agencia, conta);
    if (!boleto.LeCedenteRetorno && codigoEmpresa != CampoN(cedente.CodigoCedente, 14))
        throw qelt::Exception(u"Código da Empresa do arquivo inválido."_s);
    cedente.SetTipoInscricao(cpf ? pFisica : pJuridica);
    if (boleto.LeCedenteRetorno) {
        cedente.SetCNPJCPF(documento);
        cedente.CodigoCedente = codigoEmpresa;
        cedente.Nome = cabecalho(u"cedente.nome").trimmed();
        cedente.SetAgencia(agencia);
        cedente.SetConta(conta);
        cedente.ContaDigito = cabecalho(u"conta.dv").trimmed();
    }
}

// Records a reason for any occurrence, not just refusals, as long as its code is a positive
// number; blank, zero or non-numeric text adds nothing.
void TVizeBancoSafraBradesco::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                                   const TLeitura400&) {
    const QString motivo = Ler(ALinha, u"Retorno400", u"motivo").toString();
    const int numero = StrToIntDef(motivo, 0);
    if (numero <= 0) return;
    AdicionarMotivo(*ATitulo, motivo, numero);
}

} // namespace qelt::collection
