#pragma once
// The engine's two list templates: CContainer, a growable array of pointers that owns
// the objects it points to, and CGrowableArray, a growable block of plain values.
// Neither is thread-safe: shared lists are guarded by their owners.

#include "QE_Types.h"
#include "QE_Log.h"

#include <windows.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <typeinfo>

// The element type's name for messages, spelled as "class Name" or "struct Name",
// widened and cut after 63 characters.
void ContainerTypeName(const std::type_info& type, const char* prefix, wChar* destination, int size);

// The keyword a type was declared with. The language cannot tell "struct" from "class"
// once a type has a constructor, so such a record states its own spelling after its
// declaration with CONTAINER_ELEMENT_STRUCT(Type); plain records (aggregates) are
// structures and every other class type a class.
template <typename T>
struct ContainerElementKeyword {
    static constexpr const char* Value = nullptr;
};

#define CONTAINER_ELEMENT_STRUCT(Type)                                                                     \
    template <>                                                                                             \
    struct ContainerElementKeyword<Type> {                                                                  \
        static constexpr const char* Value = "struct ";                                                     \
    }

template <typename T>
void ContainerTypeNameOf(wChar* destination, int size)
{
    const char* prefix = "";
    if constexpr (ContainerElementKeyword<T>::Value != nullptr) {
        prefix = ContainerElementKeyword<T>::Value;
    } else if constexpr (std::is_class_v<T>) {
        prefix = std::is_aggregate_v<T> ? "struct " : "class ";
    }
    ContainerTypeName(typeid(T), prefix, destination, size);
}

// The record that CContainer::QuickSort orders.
struct SortRecord {
    int32_t Id;                                // position the record describes
    int32_t Key;                               // sort key
};

typedef bool (*SortKeyComparator)(int32_t a, int32_t b);
extern SortKeyComparator ContainerSortComparator;   // installed by the caller right before QuickSort
bool SortKeysDescending(int32_t a, int32_t b);
bool SortKeysAscending(int32_t a, int32_t b);

// How a container's slot array is made: at construction, or at the first append or growth
// (records that carry several lists, most of them empty for life, then cost one allocation
// for the record instead of one more per list). Either way Capacity is the room the list
// has or will have; a list made for first use keeps Items null until then, so only lists
// filled through the append and growth operations may be made that way.
enum EContainerAllocation { CONTAINER_ALLOCATE_NOW, CONTAINER_ALLOCATE_ON_FIRST_USE };

template <typename T>
class CContainer {
public:
    T**      Items;                            // slot array (null until first use, see above); slots ElementNum.. are null
    uint32_t ElementCount;                     // used slots
    uint32_t Capacity;                         // slots of the array, or of the first one made
    uint32_t GrowStep;                         // slots added when an append finds the array full; never 0
    int32_t  Tag;                              // owner's value; no operation reads it

    CContainer() { Init(150, 150, 0); }
    CContainer(uint32_t capacity, uint32_t growStep, int32_t tag = 0) { Init(capacity, growStep, tag); }
    CContainer(uint32_t capacity, uint32_t growStep, EContainerAllocation allocation)
    {
        Init(capacity, growStep, 0, allocation == CONTAINER_ALLOCATE_ON_FIRST_USE);
    }
    ~CContainer()
    {
        if (ElementCount != 0) {
            DeleteAllPointers();
        }
        delete[] Items;
    }
    CContainer(const CContainer&) = delete;
    CContainer& operator=(const CContainer&) = delete;

    // Re-makes an empty container with the given numbers and tag.
    void CreateWithCapacity(uint32_t capacity, uint32_t growStep, int32_t tag)
    {
        if (ElementCount != 0) {
            DeleteAllPointers();
        }
        delete[] Items;
        Init(capacity, growStep, tag);
    }

    uint32_t ElementNum() const { return ElementCount; }
    T*       operator[](uint32_t index) const { return Items[index]; }   // no bound check

    T* Add(T* element)
    {
        GrowIfFull();
        Items[ElementCount++] = element;
        return element;
    }

    // A new element, value-initialised: records without a constructor start zeroed.
    T* AddNew() { return Add(new T()); }

    // A heap copy of the value, appended (lists of small values such as points).
    T* AddValue(const T& value) { return Add(new T(value)); }

    // Inserts at the index, moving the later elements up one place; the index equal to
    // ElementNum appends; an index beyond it does nothing and returns null.
    T* InsertElement(T* element, uint32_t index)
    {
        if (index > ElementCount) {
            return nullptr;
        }
        GrowIfFull();
        for (uint32_t i = ElementCount; i > index; i--) {
            Items[i] = Items[i - 1];
        }
        Items[index] = element;
        ElementCount++;
        return element;
    }

    // Swaps two elements when both indexes are below ElementNum; otherwise nothing.
    void ExchangeElements(uint32_t a, uint32_t b)
    {
        if (a < ElementCount && b < ElementCount) {
            T* kept = Items[a];
            Items[a] = Items[b];
            Items[b] = kept;
        }
    }

    void Grow(uint32_t newCapacity)
    {
        if (!Items) {                          // a list made for first use: its array now
            MakeSlots(newCapacity > Capacity ? newCapacity : Capacity);
            return;
        }
        if (newCapacity <= Capacity) {
            return;
        }
        T** grown = new T*[newCapacity];
        if (ElementCount) {
            memcpy(grown, Items, ElementCount * sizeof(T*));
        }
        memset(grown + ElementCount, 0, (newCapacity - ElementCount) * sizeof(T*));
        delete[] Items;
        Items = grown;
        Capacity = newCapacity;
    }

    void DeleteAllPointers()
    {
        for (uint32_t i = 0; i < ElementCount; i++) {
            if (Items[i]) {
                delete Items[i];
                Items[i] = nullptr;
            }
        }
        ElementCount = 0;
    }

    // Empties the list without deleting: for lists that only borrow their pointers.
    void ClearPointers()
    {
        for (uint32_t i = 0; i < ElementCount; i++) {
            Items[i] = nullptr;
        }
        ElementCount = 0;
    }

    // Deletes the object and moves the last element into its slot (order not kept).
    void DeletePointer(int32_t index)
    {
        if (index < 0 || (uint32_t)index >= ElementCount) {
            return;
        }
        delete Items[index];
        RemoveSwapLast((uint32_t)index);
    }

    void FindAndDeletePointer(T* element)
    {
        int32_t index = FindSlotOf(element);
        if (index >= 0) {
            DeletePointer(index);
        }
    }

    // Removes the slot by moving the last element in; the object is not deleted.
    void DeleteElement(int32_t index)
    {
        if (index < 0 || (uint32_t)index >= ElementCount) {
            LogBadIndex(L"DeleteElement", index);
            return;
        }
        RemoveSwapLast((uint32_t)index);
    }

    void FindAndDeleteElement(T* element)
    {
        int32_t index = FindSlotOf(element);
        if (index >= 0) {
            DeleteElement(index);
        }
    }

    // For elements that begin with an int32 identifier.
    int32_t FindIndexById(const int32_t* id) const
    {
        for (uint32_t i = 0; i < ElementCount; i++) {
            if (Items[i] && *reinterpret_cast<const int32_t*>(Items[i]) == *id) {
                return (int32_t)i;
            }
        }
        return -1;
    }

    // Index of the first element for which predicate(item, element) holds; -1 when
    // none does or there is no predicate.
    template <typename Item>
    int32_t FindIndex(Item item, bool (*predicate)(Item item, T* element)) const
    {
        if (!predicate) {
            return -1;
        }
        for (uint32_t i = 0; i < ElementCount; i++) {
            if (predicate(item, Items[i])) {
                return (int32_t)i;
            }
        }
        return -1;
    }

    // Deletes the object and closes the gap, keeping the order.
    void DeleteElementOrder(uint32_t index)
    {
        if (index >= ElementCount) {
            LogBadIndex(L"DeleteElementOrder", (int32_t)index);
            return;
        }
        if (Items[index]) {
            delete Items[index];
        }
        RemoveKeepOrder(index);
    }

    // Closes the gap keeping the order; the object is not deleted.
    void DeletePointerOrder(uint32_t index)
    {
        if (index >= ElementCount) {
            LogBadIndex(L"DeletePointerOrder", (int32_t)index);
            return;
        }
        RemoveKeepOrder(index);
    }

    // Sorts slots first..last of a list of SortRecord by key with ContainerSortComparator.
    void QuickSort(int32_t first, int32_t last)
    {
        // A range reaching past the elements would read keys through null slots.
        ClampSortRange(first, last);
        if (first >= last) {
            return;
        }
        int32_t middle = (int32_t)((first + last) * 0.5);
        int32_t pivotKey = KeyOf(middle);
        SwapIfValid(middle, last);
        int32_t store = first;
        for (int32_t j = first; j <= last; j++) {
            if (ContainerSortComparator(KeyOf(j), pivotKey)) {
                SwapIfValid(j, store);
                store++;
            }
        }
        SwapIfValid(store, last);
        QuickSort(first, store - 1);
        QuickSort(store + 1, last);
    }

    // The same partition over whole elements with the given comparator.
    void QuickSortBy(bool (*comparator)(T* a, T* b), int32_t first, int32_t last)
    {
        ClampSortRange(first, last);
        while (first < last) {
            int32_t middle = (int32_t)((float)(first + last) * 0.5f);
            T* pivot = Items[middle];
            SwapIfValid(middle, last);
            int32_t store = first;
            for (int32_t j = first; j <= last; j++) {
                if (comparator(Items[j], pivot)) {
                    SwapIfValid(j, store);
                    store++;
                }
            }
            SwapIfValid(store, last);
            QuickSortBy(comparator, first, store - 1);
            first = store + 1;
        }
    }

    // The same operations under the names some modules use for them.
    T*   InsertAt(T* element, uint32_t index) { return InsertElement(element, index); }
    void Exchange(uint32_t a, uint32_t b) { ExchangeElements(a, b); }
    void DeleteElementByPointer(T* element) { FindAndDeleteElement(element); }
    void Reset() { ClearPointers(); }

private:
    void Init(uint32_t capacity, uint32_t growStep, int32_t tag, bool onFirstUse = false)
    {
        Capacity = capacity;
        GrowStep = growStep ? growStep : 1;    // a step of 0 would never grow
        ElementCount = 0;
        Tag = tag;
        Items = onFirstUse ? nullptr : new T*[capacity]();   // every slot null
    }

    void MakeSlots(uint32_t capacity)
    {
        if (capacity == 0) {
            capacity = GrowStep;               // as the first append to an empty array of 0 grows
        }
        Items = new T*[capacity]();
        Capacity = capacity;
    }

    // The append rule: a full array grows by the grow step, linearly, never by doubling.
    void GrowIfFull()
    {
        if (!Items) {
            MakeSlots(Capacity);
            return;
        }
        if (ElementCount >= Capacity) {
            uint32_t grown = Capacity + GrowStep;
            if (grown > Capacity) {
                Grow(grown);
            }
        }
    }

    void ClampSortRange(int32_t& first, int32_t& last) const
    {
        if (first < 0) {
            first = 0;
        }
        if (last >= (int32_t)ElementCount) {
            last = (int32_t)ElementCount - 1;
        }
    }

    int32_t FindSlotOf(T* element) const
    {
        for (uint32_t i = 0; i < ElementCount; i++) {
            if (Items[i] == element) {
                return (int32_t)i;
            }
        }
        return -1;
    }

    void RemoveSwapLast(uint32_t index)
    {
        if (ElementCount > 1) {
            Items[index] = Items[ElementCount - 1];
            Items[ElementCount - 1] = nullptr;
        } else {
            Items[index] = nullptr;
        }
        ElementCount--;
    }

    void RemoveKeepOrder(uint32_t index)
    {
        for (uint32_t i = index + 1; i < ElementCount; i++) {
            Items[i - 1] = Items[i];
        }
        Items[ElementCount - 1] = nullptr;
        ElementCount--;
    }

    void SwapIfValid(int32_t a, int32_t b)
    {
        if (a >= 0 && b >= 0 && (uint32_t)a < ElementCount && (uint32_t)b < ElementCount) {
            T* kept = Items[a];
            Items[a] = Items[b];
            Items[b] = kept;
        }
    }

    int32_t KeyOf(int32_t index) const
    {
        return reinterpret_cast<const SortRecord*>(Items[index])->Key;
    }

    void LogBadIndex(const wChar* operation, int32_t index) const
    {
        wChar typeName[64];
        ContainerTypeNameOf<T>(typeName, 64);
        LogMessage(L"Error!!! CContainer %s element:%d, MaxElement:%d, type: <%s>",
                   operation, index, (int)ElementCount, typeName);
    }
};

// A growable block of plain values, resized in place with the heap's realloc.
template <typename T>
class CGrowableArray {
public:
    T*      Data = nullptr;                    // one heap block, or null
    int32_t Size = 0;                          // elements in use
    int32_t Capacity = 0;                      // elements the block holds

    CGrowableArray() = default;
    ~CGrowableArray() { Clear(); }
    CGrowableArray(const CGrowableArray&) = delete;
    CGrowableArray& operator=(const CGrowableArray&) = delete;

    T&       operator[](int32_t index) { return Data[index]; }
    const T& operator[](int32_t index) const { return Data[index]; }

    HRESULT GrowTo(int32_t n)
    {
        if (n == 0) {
            Clear();
            return S_OK;
        }
        if (Data && n <= Capacity) {
            return S_OK;
        }
        uint32_t growBy = Capacity == 0 ? 16u : (uint32_t)Capacity;
        if ((uint32_t)Capacity + growBy > 2147483647u) {
            growBy = 2147483647u - (uint32_t)Capacity;
        }
        int32_t newCapacity = (int32_t)((uint32_t)Capacity + growBy);
        if (n > newCapacity) {
            newCapacity = n;
        }
        if (newCapacity <= 0 || 4294967295u / (uint32_t)newCapacity < sizeof(T)) {
            return E_INVALIDARG;
        }
        T* grown = (T*)realloc(Data, (size_t)newCapacity * sizeof(T));
        if (!grown) {
            return E_OUTOFMEMORY;
        }
        Data = grown;
        Capacity = newCapacity;
        return S_OK;
    }

    HRESULT SetSize(int32_t n)
    {
        int32_t oldSize = Size;
        HRESULT result = GrowTo(n);
        if (oldSize < n && Data && Capacity >= n) {
            Size = n;
        }
        return result;
    }

    HRESULT ReserveConstructed(int32_t n)
    {
        int32_t oldSize = Size;
        HRESULT result = GrowTo(n);
        if (oldSize < n && Data) {
            for (int32_t i = oldSize; i < n && i < Capacity; i++) {
                new (&Data[i]) T();
            }
        }
        return result;
    }

    void Clear()
    {
        if (Data) {
            free(Data);
        }
        Data = nullptr;
        Size = 0;
        Capacity = 0;
    }
};
