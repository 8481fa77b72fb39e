// Banco Pine and Pine through Bradesco: numbering, bar codes, CNAB 400 records, return.
#include "collection/banks/pine/BancoPine.h"
#include "collection/TextosDados.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/bradesco/NumeracaoBradesco.h"
#include "collection/banks/comum/Comum.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoPine, cobBancoPine);
QELT_REGISTRAR_BANCO(TVizeBancoPineBradesco, cobBancoPineBradesco);

namespace {

// Reads the species table backwards, from the number in the second column to the text in the
// first. If several rows share a number, the first one wins, so the order of the rows matters. A
// number without a row gives "OU".
QString EspecieDocRetornoPine(int codigo) {
    for (const std::vector<const char*>& l : TextosDados::Linhas(u"pine", u"Especies"))
        if (int(TextosDados::TColuna(l[1])) == codigo) return QString::fromUtf8(l[0]);
    return u"OU"_s;
}

// One invoice takes 80 positions: 15 for the number, then 13 + 8 + 44 for value, date and key. An
// empty slot has the same width, blanks for the text part and zeros for the 65 numeric positions,
// so a partly used record stays aligned.
QString SlotNFePine(const TVizeDadosNFe* nfe) {
    if (!nfe) return QString(15, u' ') + QString(65, u'0');
    return CampoA(nfe->NumNFe, 15) + CampoValor(nfe->ValorNFe, 13) + DataCNAB(nfe->EmissaoNFe) +
           CampoN(nfe->ChaveNFe, 44);
}

} // namespace

// The identity key lets the Bradesco variant share this class and the "pine" tables while
// presenting other bank data.
TVizeBancoPine::TVizeBancoPine(TVizeBanco* AOwner, QStringView identidade)
    : TVizeBancoClass(AOwner, u"pine", identidade) {}

QString TVizeBancoPine::GetLocalPagamento() {
    return Correspondente() ? u"Pagável preferencialmente na Rede Bradesco ou Bradesco Expresso"_s
                            : u"Canais eletrônicos, agências ou correspondentes bancários de todo o BRASIL"_s;
}

// Agency, carteira and number are joined as they are stored. No padding takes place, so a missing
// leading zero is not restored before the digit is calculated.
QString TVizeBancoPine::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    return Comum::DigitoModulo10(fpModulo,
                                 Cedente().Agencia() + ATitulo->Carteira() + ATitulo->NossoNumero());
}

// Padding alone doesn't shorten a text, so an operation longer than seven positions is first cut
// to its last seven: "123456789" gives "3456789". With a ten-digit nosso número the total is 4 + 3
// + 7 + 10 + 1 = 25.
QString TVizeBancoPine::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    const QString operacao = Cedente().Operacao;
    return PadLeft(OnlyNumber(Cedente().Agencia()), 4, u'0') + PadLeft(ATitulo->Carteira(), 3, u'0') +
           PadLeft(operacao.size() > 7 ? operacao.right(7) : operacao, 7, u'0') + ATitulo->NossoNumero() +
           CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoPine::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return ATitulo->NossoNumero() + u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoPine::MontarCampoCodigoCedente(TVizeTitulo*) {
    return Cedente().Agencia() + u'/' + Cedente().CodigoCedente;
}

// When the client doesn't issue the slip, the number goes as zeros. Both results are 27 positions
// wide as long as the nosso número has ten digits: 10 + 1 + 16 against 11 + 16.
QString TVizeBancoPine::MontarNossoNumeroRemessa(TVizeTitulo* ATitulo) {
    if (Cedente().ResponEmissao != tbCliEmite) return QString(11, u'0') + CampoB(16);
    return ATitulo->NossoNumero() + CalcularDigitoVerificador(ATitulo) + CampoB(16);
}

QString TVizeBancoPine::CodigoEmissaoRemessa(TVizeTitulo*) {
    return Cedente().ResponEmissao == tbCliEmite ? u"D"_s : u"1"_s;
}

// Writes the records of one title in a fixed order: detail, messages, guarantor, invoices. The
// last three are added when there is something to put in them. Numbering and emission code come
// through virtual methods, so the Bradesco variant changes them without a copy of this method.
void TVizeBancoPine::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeSacado& s = t.Sacado;
    const TVizeSacadoAvalista& a = s.SacadoAvalista;
    const QDate vencimento = t.Vencimento();

    const bool multa = t.PercentualMulta > 0;
    const bool multaFixa = t.CodigoMulta == cmValorFixo;
    // With instruction 94 in either position, the first message line takes the field that
    // otherwise carries the guarantor's name.
    const bool instrucao94 = t.Instrucao1.trimmed() == u"94" || t.Instrucao2.trimmed() == u"94";
    const char* especie = TextosDados::TextoDoCodigo(u"pine", u"Especies", t.EspecieDoc.trimmed());

    TRegistroCNAB d(RegistroDaPasta(u"Detalhe400"), Fontes(ATitulo));
    // A fixed fine is sent in cents, so 10.50 becomes 1050, while a percentage has four implied
    // decimals, so 2 becomes 20000. Without a fine, its code, value and days are all zero. Days
    // are counted as a distance from the due date, with the sign dropped. An empty SeuNumero is
    // replaced by the document number.
    d.Campo(u"titulo.nosso_numero", MontarNossoNumeroRemessa(ATitulo))
        .Campo(u"multa.codigo", !multa      ? u"0"_s
                                : multaFixa ? u"1"_s
                                            : u"2"_s)
        .Campo(u"multa.valor",
               multa ? RoundHalfEven(t.PercentualMulta * (multaFixa ? 100 : 10000)) : qint64(0))
        .Campo(u"multa.dias",
               multa && t.DataMulta.isValid() ? qAbs(t.DataMulta.daysTo(vencimento)) : qint64(0))
        .Campo(u"boleto.emissao", CodigoEmissaoRemessa(ATitulo))
        .Campo(u"movimento",
               TextosDados::CodigoDoTipo(u"pine", u"ComandoPine", t.OcorrenciaOriginal.Tipo, u"01"))
        .Campo(u"titulo.seu_numero", t.SeuNumero.isEmpty() ? t.NumeroDocumento : t.SeuNumero)
        .Campo(u"titulo.especie", especie ? QString::fromUtf8(especie) : t.EspecieDoc)
        .Campo(u"instrucao.1", t.Instrucao1.trimmed())
        .Campo(u"instrucao.2", t.Instrucao2.trimmed())
        .Valor(u"juros.valor", t.ValorMoraJuros)
        .Valor(u"desconto.valor", t.ValorDesconto)
        .Campo(u"sacado.tipo_inscricao", s.Pessoa == pFisica ? u"01"_s : u"02"_s)
        .Campo(u"sacado.endereco", s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento)
        .Campo(u"mensagem.avalista", instrucao94 ? t.Mensagem.value(0) : a.NomeAvalista)
        .Campo(u"protesto.dias",
               t.DataProtesto().isValid() ? qAbs(t.DataProtesto().daysTo(vencimento)) : qint64(0))
        .Campo(u"registro.sequencia", qint64(aRemessa.size() + 1));
    aRemessa.append(MaiusculasAZ(d.Texto()));

    // With instruction 94 the first line has already gone out in the detail, so this record begins
    // at the second and takes up to four; otherwise it takes up to five from the start. When no
    // lines are left, mid returns an empty list and no record is written.
    const QStringList linhas = t.Mensagem.mid(instrucao94 ? 1 : 0, instrucao94 ? 4 : 5);
    if (!linhas.isEmpty()) {
        QString texto;
        for (const QString& linha : linhas)
            texto += CampoA(linha, 69);
        TRegistroCNAB m(RegistroDaPasta(u"Mensagens400"));
        m.Campo(u"mensagens", texto).Campo(u"registro.sequencia", qint64(aRemessa.size() + 1));
        aRemessa.append(MaiusculasAZ(m.Texto()));
    }
    // The guarantor's record belongs to Pine's own layout; through the correspondent it is left
    // out even when a guarantor is given.
    if (!Correspondente() && !a.NomeAvalista.trimmed().isEmpty()) {
        TRegistroCNAB r(RegistroDaPasta(u"Avalista400"), Fontes(ATitulo));
        r.Campo(u"avalista.tipo_inscricao", a.Pessoa == pFisica ? u"01"_s : u"02"_s)
            .Campo(u"avalista.endereco", a.Logradouro + u' ' + a.Numero + u' ' + a.Complemento)
            .Campo(u"registro.sequencia", qint64(aRemessa.size() + 1));
        aRemessa.append(MaiusculasAZ(r.Texto()));
    }
    const TVizeListadeNFes& nfes = t.ListaDadosNFe();
    // Each record holds three invoices. Four invoices make two records, the second with one slot
    // in use and two empty. The null pointer passed past the end of the list is what makes
    // SlotNFePine write an empty slot.
    for (int i = 0; i < nfes.Count(); i += 3) {
        TRegistroCNAB n(RegistroDaPasta(u"NotasFiscais400"));
        for (int k = i; k < i + 3; ++k)
            n.Campo(u"nota."_s + QString::number(k - i + 1),
                    SlotNFePine(k < nfes.Count() ? nfes[k] : nullptr));
        n.Campo(u"registro.sequencia", qint64(aRemessa.size() + 1));
        aRemessa.append(n.Texto());
    }
}

void TVizeBancoPine::ConferirBancoRetorno400(const QStringList& ARetorno) {
    // An unreadable bank field becomes -1, which can't equal 643, so it is refused like the code
    // of another bank.
    if (StrToIntDef(Ler(ARetorno[0], u"RetornoHeader400", u"banco"), -1) != 643)
        throw qelt::Exception(VIZeBoleto().NomeArqRetorno + u"não é um arquivo de retorno do Banco Pine"_s);
}

void TVizeBancoPine::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    const QString& h = ARetorno[0];
    const auto cabecalho = [&](QStringView chave) { return Ler(h, u"RetornoHeader400", chave).toString(); };
    const QString codigoEmpresa = cabecalho(u"cedente.codigo").trimmed();
    boleto.NumeroArquivo = StrToIntDef(cabecalho(u"arquivo.numero"), 0);
    boleto.DataArquivo = DataDDMMYY(cabecalho(u"arquivo.data"));
    const QString primeira = ARetorno.value(1);
    const bool cpf = StrToIntDef(Ler(primeira, u"Retorno400", u"cedente.tipo_inscricao"), 0) == 1;
    const QString inscricao = Ler(primeira, u"Retorno400", u"cedente.documento").toString();
    // The CPF is right-aligned in the field, so its first three positions are skipped:
    // "00012345678909" gives "12345678909".
    const QString documento = cpf ? inscricao.mid(3) : inscricao;
    // Agency and account are passed empty because this method doesn't read them from the file; the
    // beneficiary is identified by the company code compared below.
    ValidarDadosRetorno(QString(), QString(), documento, false);
    TVizeCedente& c = Cedente();
    if (!boleto.LeCedenteRetorno && codigoEmpresa != c.CodigoCedente.trimmed())
        throw qelt::Exception(u"Código da Empresa do arquivo inválido "_s + codigoEmpresa + u" c:"_s +
                              c.CodigoCedente);
    // Set before the document, so that SetCNPJCPF runs with the type that belongs to it.
    c.SetTipoInscricao(cpf ? pFisica : pJuridica);
    // Otherwise document, code and name stay as configured, and the file has served just to
    // confirm the code.
    if (boleto.LeCedenteRetorno) {
        c.SetCNPJCPF(documento);
        c.CodigoCedente = codigoEmpresa;
        c.Nome = cabecalho(u"cedente.nome").trimmed();
    }
}

void TVizeBancoPine::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                          const TLeitura400& leitura) {
    TVizeTitulo& t = *ATitulo;
    const auto campo = [&](QStringView chave) { return Ler(ALinha, u"Retorno400", chave).toString(); };
    t.EspecieDoc = EspecieDocRetornoPine(StrToIntDef(campo(u"titulo.especie"), 0));
    const QString carac = campo(u"titulo.caracteristica");
    // Any character besides 1, 2 and 3, a blank included, ends up as tcDireta.
    t.CaracTitulo = carac == u"1"   ? tcSimples
                    : carac == u"2" ? tcVinculada
                    : carac == u"3" ? tcCaucionada
                                    : tcDireta;
    // Relies on interest and paid amount having been put into the title before this method is
    // called.
    t.ValorRecebido = t.ValorMoraJuros + t.ValorPago;
    const int codigo = StrToIntDef(Ler(ALinha, leitura.ocorrencia), 0);
    // Motives are read for occurrences 3, 15 and 16 alone. Anything that must apply to every line
    // has to stand above this return.
    if (codigo != 3 && codigo != 15 && codigo != 16) return;
    const QString motivos = campo(u"motivos");
    // The field holds up to five codes of two digits: "0512000000" gives 05 and 12. Pairs that are
    // zero, blank or not a number are skipped without ending the loop.
    for (int k = 0; k < 5; ++k) {
        const QString motivo = motivos.mid(2 * k, 2);
        if (const int numero = StrToIntDef(motivo, 0); numero > 0) AdicionarMotivo(t, motivo, numero);
    }
}

// --- Pine through Bradesco ---

TVizeBancoPineBradesco::TVizeBancoPineBradesco(TVizeBanco* AOwner)
    : TVizeBancoPine(AOwner, u"IdentidadeBradesco") {}

// Unlike Pine's own digit, this one leaves the agency out and follows Bradesco's rule. The base's
// detail record picks it up through the virtual call.
QString TVizeBancoPineBradesco::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    return NumeracaoBradesco::DigitoNossoNumero(ATitulo->Carteira() + ATitulo->NossoNumero());
}

// Bradesco's free field carries the account, where Pine's carries the operation.
QString TVizeBancoPineBradesco::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    return NumeracaoBradesco::CampoLivre(
        {Cedente().Agencia(), ATitulo->Carteira(), ATitulo->NossoNumero(), Cedente().Conta()});
}

QString TVizeBancoPineBradesco::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return ATitulo->Carteira() + u'/' + ATitulo->NossoNumero() + u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoPineBradesco::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    return c.Agencia() + u'-' + c.AgenciaDigito + u'/' + c.Conta() + u'-' + c.ContaDigito;
}

// Fills the same 27 positions as the base version, split as 11 + 13 + 3. An eleven-digit number
// with its digit has 12 characters and gets one leading zero; when the bank issues the slip, the
// 13 positions are zeros.
QString TVizeBancoPineBradesco::MontarNossoNumeroRemessa(TVizeTitulo* ATitulo) {
    const QString nosso = Cedente().ResponEmissao == tbCliEmite
                              ? PadLeft(ATitulo->NossoNumero() + CalcularDigitoVerificador(ATitulo), 13, u'0')
                              : QString(13, u'0');
    return QString(11, u'0') + nosso + CampoB(3);
}

// The same choice as in the base class, expressed in the codes used through the correspondent: 4
// when the client issues, 7 otherwise.
QString TVizeBancoPineBradesco::CodigoEmissaoRemessa(TVizeTitulo*) {
    return Cedente().ResponEmissao == tbCliEmite ? u"4"_s : u"7"_s;
}

// Besides returning the number, this stores the correspondent's number in the title, so the title
// passed in must be the one this line belongs to.
QStringView TVizeBancoPineBradesco::NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                                          const TLeitura400& leitura) {
    ATitulo->NossoNumeroCorrespondente =
        Ler(ALinha, u"Retorno400", u"titulo.nosso_numero_correspondente").toString();
    return TVizeBancoPine::NossoNumeroRetorno400(ALinha, ATitulo, leitura);
}

} // namespace qelt::collection
