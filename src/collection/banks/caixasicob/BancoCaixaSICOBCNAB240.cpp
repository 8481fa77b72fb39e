// Caixa Econômica Federal SICOB CNAB 240: headers, segments P, Q and R numbered by the
// title's place in the list, trailers counted from the remittance, and the return reader
// on the engine's CNAB 240 loop.
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"
#include "collection/banks/caixasicob/BancoCaixaSICOB.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// tbBancoPreEmite has no code of its own: the bank prints it, as 11.
QString EmissaoSICOB240(TVizeResponEmissao emissao) {
    return emissao == tbCliEmite          ? u"22"_s
           : emissao == tbBancoReemite    ? u"41"_s
           : emissao == tbBancoNaoReemite ? u"52"_s
                                          : u"11"_s;
}

// pNenhum has no code of its own: written as a person.
QString PessoaSICOB240(TVizePessoa pessoa) {
    return pessoa == pJuridica ? u"2"_s : pessoa == pOutras ? u"9"_s : u"1"_s;
}

} // namespace

// Fills the file header and the batch header with the same beneficiary values and returns them as
// one text, parted by a line break. No title exists at this point; null can be passed because
// CalcularDVCedente does not use its title.
QString TVizeCaixaEconomicaSICOB::GerarRegistroHeader240(int NumeroRemessa) {
    const TVizeCedente& c = Cedente();
    QStringList registros;
    for (const char16_t* chave : {u"HeaderArquivo240", u"HeaderLote240"}) {
        TRegistroCNAB r(RegistroDaPasta(chave), Fontes(nullptr, NumeroRemessa));
        // The agency and account digit is the eight-digit form here, while segment P takes the
        // twelve-digit form. A missing agency digit is written as 0.
        r.Campo(u"agencia.curta", OnlyNumber(c.Agencia().right(4)))
            .Campo(u"cedente.codigo.dv", CalcularDVCedente(nullptr, true))
            .Campo(u"agencia.dv", c.AgenciaDigito.isEmpty() ? u"0"_s : c.AgenciaDigito)
            .Campo(u"conta", c.CodigoCedente.right(8))
            .Campo(u"conta.dv", CalcularDVCedente(nullptr, false))
            .Campo(u"agencia_conta.dv", CalcularDVAgenciaCedente(true));
        registros.append(r.Texto());
    }
    return registros.join(u"\r\n"_s);
}

// Builds the title's three segments as one text. The title must already be in the boleto's list,
// because its place there gives the sequence numbers.
QString TVizeCaixaEconomicaSICOB::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const int i = VIZeBoleto().ListadeBoletos().IndexOf(ATitulo);
    const QString movimento =
        TextosDados::CodigoDoTipo(u"caixasicob", u"kComandosSICOB240", t.OcorrenciaOriginal.Tipo, u"01");
    const QDate vencimento = t.Vencimento();
    const bool juros = t.ValorMoraJuros > 0;
    const bool desconto = t.ValorDesconto > 0;
    // Protest and write-off count only when dated strictly after the due date. A protest on the
    // due date itself is written as code 3 with 0 days; one five days later is code 1 with 5.
    const bool protesto = t.DataProtesto().isValid() && t.DataProtesto() > vencimento;
    const bool baixa = t.DataBaixa.isValid() && t.DataBaixa > vencimento;
    // Starts a segment with the fields all three share. The place is counted from zero, so the
    // title at index 2 gets sequences 7, 8 and 9. A fourth segment would need the factor 3 changed
    // as well, or the numbers of neighbouring titles would collide.
    const auto segmento = [&](const char16_t* chave, int n) {
        TRegistroCNAB r(RegistroDaPasta(chave), Fontes(ATitulo));
        r.Campo(u"lote.sequencia", 3 * i + n).Campo(u"movimento", movimento);
        return r;
    };

    TRegistroCNAB p = segmento(u"SegmentoP", 1);
    // The ten-digit nosso número and its check digit make the eleven characters of that field.
    // Interest without a date of its own starts the day after the due date, and without interest
    // the date stays empty. A blank SeuNumero gives way to the document number.
    p.Campo(u"agencia.dv", c.AgenciaDigito.isEmpty() ? u"0"_s : c.AgenciaDigito)
        .Campo(u"conta", c.CodigoCedente.right(8))
        .Campo(u"conta.dv", CalcularDVCedente(ATitulo, false))
        .Campo(u"agencia_conta.dv", CalcularDVAgenciaCedente(false))
        .Campo(u"titulo.nosso_numero",
               (FormatarNossoNumero(ATitulo) + CalcularDigitoVerificador(ATitulo)).left(11))
        .Campo(u"titulo.emissao_distribuicao", EmissaoSICOB240(c.ResponEmissao))
        .Campo(u"titulo.especie", CodigoDaTabela(u"kEspeciesSICOB240", t.EspecieDoc, u"99"))
        .Campo(u"juros.codigo", juros ? u"1"_s : u"0"_s)
        .Data(u"juros.data", !juros                      ? QDate()
                             : t.DataMoraJuros.isValid() ? t.DataMoraJuros
                                                         : vencimento.addDays(1))
        .Valor(u"juros.valor", t.ValorMoraJuros)
        .Campo(u"desconto.codigo", desconto ? u"1"_s : u"0"_s)
        .Valor(u"desconto.valor", t.ValorDesconto)
        .Campo(u"titulo.seu_numero", t.SeuNumero.trimmed().isEmpty() ? t.NumeroDocumento : t.SeuNumero)
        .Campo(u"protesto.codigo", protesto ? u"1"_s : u"3"_s)
        .Campo(u"protesto.dias", protesto ? vencimento.daysTo(t.DataProtesto()) : 0)
        .Campo(u"baixa.codigo", baixa ? u"1"_s : u"2"_s)
        .Campo(u"baixa.dias", baixa ? vencimento.daysTo(t.DataBaixa) : 0);

    const TVizeSacado& s = t.Sacado;
    // The guarantor's own kind beside its document; zero without a guarantor.
    const bool avalista = StrToInt64Def(OnlyNumber(s.SacadoAvalista.CNPJCPF), 0) != 0;
    TRegistroCNAB q = segmento(u"SegmentoQ", 2);
    q.Campo(u"sacado.tipo_inscricao", PessoaSICOB240(s.Pessoa))
        .Campo(u"sacado.endereco", s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento)
        .Campo(u"avalista.tipo_inscricao", avalista ? PessoaSICOB240(s.SacadoAvalista.Pessoa) : u"0"_s);

    const bool multa = t.PercentualMulta > 0;
    TRegistroCNAB r = segmento(u"SegmentoR", 3);
    // The fine travels as a percentage, under code 2. Its date follows the same rule as the
    // interest: the title's own, else the day after the due date, else empty when there is no
    // fine.
    r.Campo(u"multa.codigo", multa ? u"2"_s : u"0"_s)
        .Data(u"multa.data", !multa                  ? QDate()
                             : t.DataMulta.isValid() ? t.DataMulta
                                                     : vencimento.addDays(1))
        .Valor(u"multa.valor", t.PercentualMulta);
    // The order must stay P, Q, R to agree with the sequence numbers 1, 2 and 3 given above.
    return Linhas({p.Texto(), q.Texto(), r.Texto()});
}

// Checks that the file is a return before anything is read into the boleto, then hands the lines
// to the base reader. An empty list gives an empty header instead of an out-of-range access.
void TVizeCaixaEconomicaSICOB::LerRetorno240(QStringList& ARetorno) {
    const QString header = ARetorno.value(0);
    if (Ler(header, u"RetornoHeader240", u"arquivo.codigo") != u"2")
        throw qelt::Exception(VIZeBoleto().NomeArqRetorno + u"não é um arquivo de retorno do "_s + fpNome);
    // Recognised by its return code, the file is read as of the bank number it carries.
    TGuardaLayout guarda(*this);
    // A bank field that does not read as a number gives -1 and leaves fpNumero as it was. This has
    // to precede the base reader, which runs under the number set here.
    if (const int banco = StrToIntDef(Ler(header, u"RetornoHeader240", u"banco"), -1); banco >= 0)
        fpNumero = banco;
    TVizeBancoClass::LerRetorno240(ARetorno);
}

// Takes agency and account from the file header, and credit date and document from the batch
// header. The first line must exist, since it is indexed directly; a missing second line reads as
// empty text.
void TVizeCaixaEconomicaSICOB::LerCabecalhoRetorno240(const QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& cedente = Cedente();
    const auto cabecalho = [&](QStringView chave) {
        return Ler(ARetorno[0], u"RetornoHeader240", chave).toString();
    };
    const QString lote = ARetorno.value(1);
    const auto doLote = [&](QStringView chave) { return Ler(lote, u"RetornoLote240", chave).toString(); };
    const QString agencia = cabecalho(u"agencia").trimmed();
    const QString conta = cabecalho(u"conta").trimmed();
    // A zero or blank date leaves DataCreditoLanc untouched.
    if (StrToInt64Def(doLote(u"credito.data"), 0) != 0)
        boleto.DataCreditoLanc = DataDDMMYYYY(doLote(u"credito.data"));
    // Only type 1 is read as a person, with the last 11 characters of the CPF field; any other
    // value, blank included, is read as a company with the last 14 of the CNPJ field.
    const bool fisica = StrToIntDef(doLote(u"cedente.tipo_inscricao"), 0) == 1;
    cedente.SetTipoInscricao(fisica ? pFisica : pJuridica);
    const QString documento =
        fisica ? doLote(u"cedente.cpf").right(11).trimmed() : doLote(u"cedente.cnpj").right(14).trimmed();
    // Validation runs before the beneficiary takes over the file's agency and account, so that it
    // still sees the values held until then.
    ValidarDadosRetorno(agencia, conta, documento, false);
    if (boleto.LeCedenteRetorno)
        TomarCedenteCaixa240(cedente, fisica, cabecalho(u"cedente.nome").trimmed(), documento, agencia, conta,
                             cabecalho(u"conta.dv"), false);
}

// The result is a view: it points into the line unless the date is zero or blank, so the line must
// outlive it. The eight zeros are a literal and last for the whole run.
QStringView TVizeCaixaEconomicaSICOB::DataOcorrenciaRetorno240(const QString& ALinha) {
    const QStringView data = Ler(ALinha, u"RetornoU", u"ocorrencia.data");
    return StrToInt64Def(data, 0) == 0 ? u"00000000" : data;
}

void TVizeCaixaEconomicaSICOB::DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) {
    const QString motivo = Ler(ALinha, u"RetornoT", u"motivo").toString();
    // A reason of 00 adds nothing to the title. Other text is added as it stands, with code 0 when
    // it is not a number.
    if (motivo.trimmed() == u"00") return;
    AdicionarMotivo(*ATitulo, motivo, StrToIntDef(motivo, 0));
}

} // namespace qelt::collection
